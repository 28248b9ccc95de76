// The editorial-mark syntax read straight from scene text: tokenising for the
// load path, the mark list of the sidebar, note previews and word counts.

import { readColorTag, type HighlightColor } from "./palette";

export type EditorialToken =
  | { kind: "text"; text: string }
  | { kind: "highlight"; text: string; color: HighlightColor | null }
  | { kind: "comment"; text: string; note: string; color: HighlightColor | null }
  | { kind: "note"; note: string };

// Splits scene text into plain runs and editorial marks. Strikes are not
// tokens: "~~" is ordinary Markdown strikethrough.
export function tokenizeEditorial(source: string): EditorialToken[] {
  const tokens: EditorialToken[] = [];
  let plainStart = 0;
  let p = 0;
  const flush = (end: number) => {
    if (end > plainStart) tokens.push({ kind: "text", text: source.slice(plainStart, end) });
  };
  while (p < source.length) {
    if (source.startsWith("{==", p)) {
      const q = source.indexOf("==}", p + 3);
      if (q >= 0) {
        const { color, text } = readColorTag(source.slice(p + 3, q));
        flush(p);
        const after = q + 3;
        const s = source.startsWith("{>>", after) ? source.indexOf("<<}", after + 3) : -1;
        if (s >= 0) {
          tokens.push({ kind: "comment", text, note: source.slice(after + 3, s), color });
          p = s + 3;
        } else {
          tokens.push({ kind: "highlight", text, color });
          p = after;
        }
        plainStart = p;
        continue;
      }
    } else if (source.startsWith("{>>", p)) {
      const q = source.indexOf("<<}", p + 3);
      if (q >= 0) {
        flush(p);
        tokens.push({ kind: "note", note: source.slice(p + 3, q) });
        p = q + 3;
        plainStart = p;
        continue;
      }
    }
    p += 1;
  }
  flush(source.length);
  return tokens;
}

export type MarkType = "strike" | "note" | "comment" | "highlight";

export interface EditorialMark {
  index: number;
  type: MarkType;
  text: string;
  note?: string;
  color?: HighlightColor;
  bodyStart: number;
  bodyEnd: number;
}

// Lists the marks of a scene text in order. The scanning rules are those of
// the Host's snapshot mark counts, so the number of marks of each type here
// equals the counts recorded with a snapshot of the same text.
export function enumerateMarks(source: string): EditorialMark[] {
  const marks: EditorialMark[] = [];
  const push = (mark: Omit<EditorialMark, "index">) => marks.push({ index: marks.length, ...mark });
  let p = 0;
  while (p < source.length) {
    if (source.startsWith("~~", p)) {
      const q = source.indexOf("~~", p + 2);
      if (q >= 0) {
        push({ type: "strike", text: source.slice(p + 2, q), bodyStart: p, bodyEnd: q + 2 });
        p = q + 2;
        continue;
      }
    }
    if (source.startsWith("{>>", p)) {
      const q = source.indexOf("<<}", p + 3);
      if (q >= 0) {
        push({ type: "note", text: source.slice(p + 3, q), bodyStart: p, bodyEnd: q + 3 });
        p = q + 3;
        continue;
      }
    }
    if (source.startsWith("{==", p)) {
      const q = source.indexOf("==}", p + 3);
      if (q >= 0) {
        const { color, text } = readColorTag(source.slice(p + 3, q));
        const colorField = color ? { color } : {};
        const s = source.startsWith("{>>", q + 3) ? source.indexOf("<<}", q + 6) : -1;
        if (s >= 0) {
          push({ type: "comment", text, note: source.slice(q + 6, s), ...colorField, bodyStart: p, bodyEnd: s + 3 });
          p = s + 3;
        } else {
          push({ type: "highlight", text, ...colorField, bodyStart: p, bodyEnd: q + 3 });
          p = q + 3;
        }
        continue;
      }
    }
    p += 1;
  }
  return marks;
}

const PREVIEW_LENGTH = 120;

// The one-line preview of a note shown on hover and in the sidebar.
export function notePreview(note: string): string {
  const trimmed = note.replace(/\s+$/u, "");
  const lineEnd = trimmed.search(/\r\n|\n|\r/);
  const firstLine = lineEnd < 0 ? trimmed : trimmed.slice(0, lineEnd);
  const chars = Array.from(firstLine);
  if (chars.length > PREVIEW_LENGTH) {
    return chars.slice(0, PREVIEW_LENGTH).join("").replace(/\s+$/u, "") + "…";
  }
  return lineEnd < 0 ? firstLine : firstLine + "…";
}

export const WORDS_PER_PAGE = 250;

// Words as the writer sees them: notes are not prose, highlighted text is.
// JavaScript's \s is exactly the white-space set words are split at.
export function countWords(source: string): number {
  const prose = source.replace(/\{>>[\s\S]*?<<\}/g, "").replace(/\{==([\s\S]*?)==\}/g, "$1").trim();
  if (prose === "") return 0;
  return prose.split(/\s+/).length;
}

export function wordsToPages(words: number): number {
  if (words <= 0) return 0;
  return Math.ceil(words / WORDS_PER_PAGE);
}
