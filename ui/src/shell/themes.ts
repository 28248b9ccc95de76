// The colour themes. `name` is what settings store; every view receives the
// resolved record. Mocha, Sage and Nautical pair dark chrome with a light
// canvas, so text on the canvas always uses `canvasInk`, never `ink`.

export interface Theme {
  name: string;
  label: string;
  headerBg: string;
  paper: string;
  paperRgb: string;
  ink: string;
  inkRgb: string;
  accent: string;
  accentRgb: string;
  muted: string;
  canvas: string;
  canvasInk: string;
  canvasInkRgb: string;
  danger: string;
}

type Row = [string, string, string, string, string, string, string, string, string, string, string, string, string, string];

// name, label, headerBg, paper, paperRgb, ink, inkRgb, accent, accentRgb, muted, canvas, canvasInk, canvasInkRgb, danger
// Parchment's paperRgb is lighter than its paper colour on purpose: translucent
// panels over the parchment background read warmer that way.
const ROWS: Row[] = [
  ["lorvane", "Lorvane", "#0B111B", "#121A25", "18,26,37", "#D8D6D1", "216,214,209", "#F88634", "248,134,52", "#6F8AA5", "#0B111B", "#F3F1EC", "243,241,236", "#E25C44"],
  ["parchment", "Parchment", "#faf5e9", "#f4ede0", "255,252,244", "#1a2840", "26,40,64", "#9c4221", "156,66,33", "#6d6046", "#fbf6e8", "#1a2840", "26,40,64", "#c0392b"],
  ["paper", "Paper", "#fcfbf7", "#fcfbf7", "252,251,247", "#0d0d0d", "13,13,13", "#1e40af", "30,64,175", "#5b5b5b", "#ffffff", "#0d0d0d", "13,13,13", "#b91c1c"],
  ["onyx", "Onyx", "#1c1c1e", "#26262a", "38,38,42", "#e8e4d8", "232,228,216", "#e0995a", "224,153,90", "#a5a394", "#1f1f22", "#e8e4d8", "232,228,216", "#e6705c"],
  ["mocha", "Mocha", "#2f211a", "#2a1e18", "42,30,24", "#efe3d0", "239,227,208", "#d89b5e", "216,155,94", "#b9a38f", "#eadcc4", "#241b16", "36,27,22", "#de6f56"],
  ["sage", "Sage", "#303932", "#2b342d", "43,52,45", "#ece7d8", "236,231,216", "#d6ae62", "214,174,98", "#b0b8a9", "#ece1c9", "#1f2a22", "31,42,34", "#ee8976"],
  ["nautical", "Nautical", "#1b303a", "#1f3640", "31,54,64", "#eee8d7", "238,232,215", "#e68aad", "230,138,173", "#a9b9b5", "#f1ead4", "#18313d", "24,49,61", "#ee8976"],
];

export const THEMES: readonly Theme[] = ROWS.map(
  ([name, label, headerBg, paper, paperRgb, ink, inkRgb, accent, accentRgb, muted, canvas, canvasInk, canvasInkRgb, danger]) => ({
    name,
    label,
    headerBg,
    paper,
    paperRgb,
    ink,
    inkRgb,
    accent,
    accentRgb,
    muted,
    canvas,
    canvasInk,
    canvasInkRgb,
    danger,
  }),
);

export const DEFAULT_THEME = "lorvane";

// Names of retired themes, kept so that a stored choice still resolves.
export const THEME_ALIASES: Readonly<Record<string, string>> = { leather: "mocha", forest: "sage" };

export function resolveTheme(stored: string): Theme {
  const name = Object.prototype.hasOwnProperty.call(THEME_ALIASES, stored) ? THEME_ALIASES[stored]! : stored;
  return THEMES.find((t) => t.name === name) ?? THEMES.find((t) => t.name === DEFAULT_THEME) ?? THEMES[0]!;
}

// The page background painted before the UI starts (public/prepaint.js holds
// the same table; a test keeps the two equal).
export const PREPAINT_COLOURS: Readonly<Record<string, string>> = {
  lorvane: "#121A25",
  parchment: "#f4ede0",
  paper: "#fcfbf7",
  onyx: "#1c1c1e",
  mocha: "#2f211a",
  leather: "#2f211a",
  sage: "#303932",
  forest: "#303932",
  nautical: "#1b303a",
};
export const PREPAINT_FALLBACK = "#121A25";

// The theme as CSS custom properties on the shell's root element.
export function themeVariables(theme: Theme): Record<string, string> {
  return {
    "--lorvane-header-bg": theme.headerBg,
    "--lorvane-paper": theme.paper,
    "--lorvane-paper-rgb": theme.paperRgb,
    "--lorvane-ink": theme.ink,
    "--lorvane-ink-rgb": theme.inkRgb,
    "--lorvane-accent": theme.accent,
    "--lorvane-accent-rgb": theme.accentRgb,
    "--lorvane-muted": theme.muted,
    "--lorvane-canvas": theme.canvas,
    "--lorvane-canvas-ink": theme.canvasInk,
    "--lorvane-canvas-ink-rgb": theme.canvasInkRgb,
    "--lorvane-danger": theme.danger,
  };
}
