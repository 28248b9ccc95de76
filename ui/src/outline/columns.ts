// The metadata columns of the Planner grid, stored in the outline.

import type { Column, Outline } from "./types";

const DEFAULTS: readonly Column[] = [
  { key: "purpose", label: "Purpose", visible: true },
  { key: "setting", label: "Setting", visible: true },
  { key: "conflict", label: "Conflict", visible: true },
  { key: "theme", label: "Theme", visible: false },
  { key: "outcome", label: "Outcome", visible: false },
  { key: "pov", label: "Point of View", visible: false },
  { key: "time", label: "Time", visible: false },
  { key: "stakes", label: "Stakes", visible: false },
  { key: "notes", label: "Notes", visible: false },
];

export function defaultColumns(): Column[] {
  return DEFAULTS.map((c) => ({ ...c }));
}

const col = (key: string, label: string, visible: boolean): Column => ({ key, label, visible });

// Default layouts of earlier versions, replaced wholesale by today's.
const LEGACY_LAYOUTS: readonly (readonly Column[])[] = [
  [col("purpose", "Purpose", true), col("pov", "POV", true), col("theme", "Theme", false), col("notes", "Notes", false)],
  [
    col("purpose", "Purpose", true),
    col("setting", "Setting", true),
    col("conflict", "Conflict", true),
    col("pov", "Point of View", false),
    col("time", "Time", false),
    col("stakes", "Stakes", false),
    col("outcome", "Outcome", false),
    col("theme", "Theme", false),
    col("notes", "Notes", false),
  ],
  [
    col("purpose", "Purpose", true),
    col("setting", "Setting", true),
    col("theme", "Theme", false),
    col("conflict", "Conflict", false),
    col("outcome", "Outcome", false),
    col("pov", "Point of View", false),
    col("time", "Time", false),
    col("stakes", "Stakes", false),
    col("notes", "Notes", false),
  ],
];

function sameLayout(a: readonly Column[], b: readonly Column[]): boolean {
  return a.length === b.length && a.every((c, i) => c.key === b[i]!.key && c.label === b[i]!.label && c.visible === b[i]!.visible);
}

// Run on load: legacy default layouts become today's defaults; any other list
// keeps its order and custom columns, with "POV" relabelled and missing
// default columns appended hidden. A list needing neither repair comes back
// as the very same value.
export function hydrateColumns(stored: readonly Column[]): readonly Column[] {
  if (LEGACY_LAYOUTS.some((layout) => sameLayout(layout, stored))) return defaultColumns();
  let changed = false;
  const repaired = stored.map((c) => {
    if (c.key === "pov" && c.label === "POV") {
      changed = true;
      return { ...c, label: "Point of View" };
    }
    return c;
  });
  const keys = new Set(stored.map((c) => c.key));
  for (const d of DEFAULTS) {
    if (!keys.has(d.key)) {
      changed = true;
      repaired.push({ ...d, visible: false });
    }
  }
  return changed ? repaired : stored;
}

function columnsOf(outline: Outline): readonly Column[] {
  return outline.columns ?? defaultColumns();
}

function withColumns(outline: Outline, columns: readonly Column[]): Outline {
  return { ...outline, columns };
}

export function addColumn(outline: Outline, column: Column): Outline {
  const columns = columnsOf(outline);
  if (columns.some((c) => c.key === column.key)) return outline;
  return withColumns(outline, [...columns, column]);
}

export function removeColumn(outline: Outline, key: string): Outline {
  return withColumns(outline, columnsOf(outline).filter((c) => c.key !== key));
}

export function renameColumn(outline: Outline, key: string, label: string): Outline {
  return withColumns(outline, columnsOf(outline).map((c) => (c.key === key ? { ...c, label } : c)));
}

export function toggleColumnVisible(outline: Outline, key: string): Outline {
  return withColumns(outline, columnsOf(outline).map((c) => (c.key === key ? { ...c, visible: !c.visible } : c)));
}

export function moveColumn(outline: Outline, from: number, to: number): Outline {
  const columns = columnsOf(outline);
  if (from < 0 || from >= columns.length || from === to) return outline;
  const copy = columns.slice();
  const [item] = copy.splice(from, 1);
  // Clamped to the shortened list's end, so the last place stays reachable.
  copy.splice(Math.max(0, Math.min(to, copy.length)), 0, item!);
  return withColumns(outline, copy);
}
