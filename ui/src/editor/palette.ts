// The highlight palette: the only colours a highlight or comment may carry.
// A highlight without a colour shows the default tint.

export interface PaletteEntry {
  key: HighlightColor;
  label: string;
  background: string;
  softBackground: string;
}

export const HIGHLIGHT_COLORS = ["yellow", "green", "cyan", "blue", "magenta", "red", "gray"] as const;
export type HighlightColor = (typeof HIGHLIGHT_COLORS)[number];

export const HIGHLIGHT_PALETTE: readonly PaletteEntry[] = [
  { key: "yellow", label: "Yellow", background: "rgba(245, 200, 40, 0.32)", softBackground: "rgba(245, 200, 40, 0.14)" },
  { key: "green", label: "Green", background: "rgba(120, 200, 130, 0.32)", softBackground: "rgba(120, 200, 130, 0.14)" },
  { key: "cyan", label: "Cyan", background: "rgba(90, 195, 210, 0.32)", softBackground: "rgba(90, 195, 210, 0.14)" },
  { key: "blue", label: "Blue", background: "rgba(90, 160, 230, 0.32)", softBackground: "rgba(90, 160, 230, 0.14)" },
  { key: "magenta", label: "Magenta", background: "rgba(210, 120, 195, 0.32)", softBackground: "rgba(210, 120, 195, 0.14)" },
  { key: "red", label: "Red", background: "rgba(230, 100, 100, 0.32)", softBackground: "rgba(230, 100, 100, 0.14)" },
  { key: "gray", label: "Gray", background: "rgba(160, 160, 170, 0.32)", softBackground: "rgba(160, 160, 170, 0.14)" },
];

export const DEFAULT_HIGHLIGHT_TINT = "rgba(245, 200, 40, 0.32)";
export const DEFAULT_COMMENT_TINT = "rgba(90, 160, 230, 0.28)";

// Reads a colour name the way the tag and the data-color attribute are read:
// case-insensitively, with a leading "dark" ignored (DarkRed is red). Anything
// that is not a palette key, "none" included, is no colour.
export function normalizeColor(name: string | null | undefined): HighlightColor | null {
  if (!name) return null;
  let lower = name.toLowerCase();
  if (lower.startsWith("dark")) lower = lower.slice(4);
  return (HIGHLIGHT_COLORS as readonly string[]).includes(lower) ? (lower as HighlightColor) : null;
}

const COLOR_TAG = /^\[([A-Za-z]+)\]\s/;

// Splits the colour tag off the marked text of a highlight: "[blue] sky"
// gives blue and "sky". A tag naming no palette colour is no tag, and the
// bracketed text stays part of the marked text.
export function readColorTag(marked: string): { color: HighlightColor | null; text: string } {
  const match = COLOR_TAG.exec(marked);
  if (!match) return { color: null, text: marked };
  const color = normalizeColor(match[1]);
  if (!color) return { color: null, text: marked };
  return { color, text: marked.slice(match[0].length) };
}

export function colorTag(color: HighlightColor | null): string {
  return color ? `[${color}] ` : "";
}
