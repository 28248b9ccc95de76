// ⌘P: go to a scene or a compendium entry by name or WBS number.

import { useMemo, useState } from "react";
import type { Outline } from "../../../outline";
import type { CompendiumSummary } from "../../commands";
import { filterQuickOpen, moveHighlight, quickOpenItems, type QuickOpenTarget } from "../../quickOpen";
import { Modal } from "./Modal";

interface Props {
  outline: Outline | null;
  compendium: readonly CompendiumSummary[];
  onOpen(target: QuickOpenTarget): void;
  onClose(): void;
}

export function QuickOpenDialog({ outline, compendium, onOpen, onClose }: Props) {
  const [query, setQuery] = useState("");
  const [highlight, setHighlight] = useState(0);
  const items = useMemo(() => quickOpenItems(outline, compendium), [outline, compendium]);
  const shown = useMemo(() => filterQuickOpen(items, query), [items, query]);
  const chosen = shown[Math.min(highlight, shown.length - 1)];

  return (
    <Modal label="Quick open" className="lorvane-quick-open" placement="top" onClose={onClose}>
      <input
        className="lorvane-quick-open-input"
        placeholder="Go to a scene or entry…"
        value={query}
        autoFocus
        onChange={(e) => {
          setQuery(e.target.value);
          setHighlight(0);
        }}
        onKeyDown={(e) => {
          if (e.key === "ArrowDown" || e.key === "ArrowUp") {
            e.preventDefault();
            setHighlight((h) => moveHighlight(h, e.key === "ArrowDown" ? 1 : -1, shown.length));
          } else if (e.key === "Enter" && chosen) {
            e.preventDefault();
            onOpen(chosen.target);
          }
        }}
      />
      <ul className="lorvane-quick-open-list" role="listbox">
        {shown.length === 0 && <li className="lorvane-muted">no matches</li>}
        {shown.map((item, i) => (
          <li
            key={item.key}
            role="option"
            aria-selected={item === chosen}
            onMouseEnter={() => setHighlight(i)}
            onClick={() => onOpen(item.target)}
          >
            {item.wbs && <span className="lorvane-wbs">{item.wbs}</span>}
            <span className="lorvane-row-name">{item.name || "(untitled)"}</span>
            <span className="lorvane-muted">{item.type}</span>
          </li>
        ))}
      </ul>
      <div className="lorvane-quick-open-footer">
        <span>↑↓ navigate · ↩ open · esc close</span>
        <span>
          {shown.length} of {items.length}
        </span>
      </div>
    </Modal>
  );
}
