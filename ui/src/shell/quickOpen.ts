// Quick open: every scene of the outline, then every compendium entry, and
// the filter over them by name or WBS number.

import { flattenOutline, type Outline } from "../outline";
import type { CompendiumSummary } from "./commands";

export type QuickOpenTarget = { kind: "scene"; sceneId: string } | { kind: "entry"; entryKind: string; slug: string };

export interface QuickOpenItem {
  key: string;
  name: string;
  wbs?: string;
  // "scene" or the singular of the entry's kind.
  type: string;
  target: QuickOpenTarget;
}

export const KIND_SINGULAR: Readonly<Record<string, string>> = {
  characters: "character",
  places: "place",
  things: "thing",
  backstory: "backstory",
  freewrite: "freewrite",
};

export function quickOpenItems(outline: Outline | null, entries: readonly CompendiumSummary[]): QuickOpenItem[] {
  const scenes: QuickOpenItem[] = outline
    ? flattenOutline(outline).flatMap((row) =>
        row.ref.kind === "scene"
          ? [{ key: `scene:${row.ref.sceneId}`, name: row.name, wbs: row.wbs, type: "scene", target: { kind: "scene", sceneId: row.ref.sceneId } as const }]
          : [],
      )
    : [];
  const others: QuickOpenItem[] = entries.map((e) => ({
    key: `compendium:${e.kind}/${e.slug}`,
    name: e.name || e.slug,
    type: KIND_SINGULAR[e.kind] ?? e.kind,
    target: { kind: "entry", entryKind: e.kind, slug: e.slug },
  }));
  return [...scenes, ...others];
}

export function filterQuickOpen(items: readonly QuickOpenItem[], query: string): QuickOpenItem[] {
  const q = query.trim().toLowerCase();
  if (!q) return [...items];
  return items.filter((item) => item.name.toLowerCase().includes(q) || (item.wbs?.includes(q) ?? false));
}

// The highlight after an arrow key, held inside the list.
export function moveHighlight(index: number, delta: number, count: number): number {
  if (count === 0) return 0;
  return Math.min(count - 1, Math.max(0, index + delta));
}
