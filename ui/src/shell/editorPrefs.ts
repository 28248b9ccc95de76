// The four editor preferences every text view applies, and a small store
// that keeps them in step across views and across windows.

import { KEYS, readChoice } from "./persisted";
import { writeStored } from "./storage";

export interface FontChoice {
  id: string;
  label: string;
  stack: string;
  note: string;
}

export const FONTS: readonly FontChoice[] = [
  { id: "crimson", label: "Crimson Pro", stack: "'Crimson Pro', 'Iowan Old Style', Georgia, serif", note: "screen-tuned serif" },
  { id: "bembo", label: "ET Bembo", stack: "'et-book', 'Bembo MT', 'Bembo', 'Iowan Old Style', Georgia, serif", note: "classic book serif" },
  { id: "georgia", label: "Georgia", stack: "Georgia, 'Iowan Old Style', serif", note: "widely available serif" },
  { id: "times", label: "Times New Roman", stack: "'Times New Roman', Times, serif", note: "manuscript standard" },
  { id: "courier", label: "Courier New", stack: "'Courier New', Courier, monospace", note: "manuscript typewriter" },
];

export const ZOOMS = [80, 90, 100, 110, 125] as const;

export interface WidthChoice {
  id: string;
  label: string;
  px: number;
  note: string;
}

export const WIDTHS: readonly WidthChoice[] = [
  { id: "narrow", label: "Narrow", px: 480, note: "paperback feel" },
  { id: "standard", label: "Standard", px: 640, note: "manuscript width" },
  { id: "wide", label: "Wide", px: 880, note: "more room for editing" },
];

export const DRAFTING_STYLES = [
  { id: "block", label: "Block", note: "flush left, gap between paragraphs" },
  { id: "manuscript", label: "Manuscript", note: "first-line indent, no gap" },
] as const;
export type DraftingStyle = (typeof DRAFTING_STYLES)[number]["id"];

export interface EditorPrefs {
  font: string;
  zoom: number;
  width: string;
  draftingStyle: DraftingStyle;
}

export const DEFAULT_PREFS: EditorPrefs = { font: "crimson", zoom: 100, width: "standard", draftingStyle: "block" };

export type PrefKey = keyof EditorPrefs;

export const PREF_STORAGE_KEYS: Record<PrefKey, string> = {
  font: KEYS.font,
  zoom: KEYS.zoom,
  width: KEYS.width,
  draftingStyle: KEYS.draftingStyle,
};

const ZOOM_TEXTS = ZOOMS.map(String);

export function readPref<K extends PrefKey>(key: K): EditorPrefs[K] {
  switch (key) {
    case "font":
      return readChoice(KEYS.font, FONTS.map((f) => f.id), DEFAULT_PREFS.font) as EditorPrefs[K];
    case "zoom":
      return Number(readChoice(KEYS.zoom, ZOOM_TEXTS, String(DEFAULT_PREFS.zoom))) as EditorPrefs[K];
    case "width":
      return readChoice(KEYS.width, WIDTHS.map((w) => w.id), DEFAULT_PREFS.width) as EditorPrefs[K];
    default:
      return readChoice(KEYS.draftingStyle, DRAFTING_STYLES.map((d) => d.id), DEFAULT_PREFS.draftingStyle) as EditorPrefs[K];
  }
}

export function readPrefs(): EditorPrefs {
  return { font: readPref("font"), zoom: readPref("zoom"), width: readPref("width"), draftingStyle: readPref("draftingStyle") };
}

export const fontStack = (prefs: EditorPrefs) => (FONTS.find((f) => f.id === prefs.font) ?? FONTS[0]!).stack;
export const widthPx = (prefs: EditorPrefs) => (WIDTHS.find((w) => w.id === prefs.width) ?? WIDTHS[1]!).px;

// A view's base size scaled by the zoom, in whole pixels.
export const scaled = (base: number, zoom: number) => Math.round((base * zoom) / 100);

export interface EditorPrefsStore {
  get(): EditorPrefs;
  set<K extends PrefKey>(key: K, value: EditorPrefs[K]): void;
  subscribe(listener: () => void): () => void;
  // Called with a storage event's key when another window changed a value.
  storageChanged(storageKey: string | null): void;
}

export function createEditorPrefsStore(): EditorPrefsStore {
  let prefs = readPrefs();
  const listeners = new Set<() => void>();
  const notify = () => listeners.forEach((l) => l());
  return {
    get: () => prefs,
    set(key, value) {
      prefs = { ...prefs, [key]: value };
      writeStored(PREF_STORAGE_KEYS[key], String(value));
      notify();
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    storageChanged(storageKey) {
      const key = (Object.keys(PREF_STORAGE_KEYS) as PrefKey[]).find((k) => PREF_STORAGE_KEYS[k] === storageKey);
      if (!key) return;
      prefs = { ...prefs, [key]: readPref(key) };
      notify();
    },
  };
}
