// The outline file: reading (on every load of the active project) and
// writing (block style, two-space indent, no folding, key order kept).

import { parseDocument, stringify } from "yaml";
import { hydrateColumns } from "./columns";
import { isMapping, readBookInfo } from "./book";
import type { Beat, Column, Outline } from "./types";

export function parseOutline(text: string): Outline {
  // A text holding more than one document is one of the parser's errors.
  const doc = parseDocument(text, { version: "1.2" });
  if (doc.errors.length) throw doc.errors[0]!;
  const value: unknown = doc.toJS();
  if (!isMapping(value)) throw new Error("outline.yaml: expected a mapping at the top level");

  const outline: { -readonly [K in keyof Outline]: Outline[K] } = {
    name: typeof value.name === "string" ? value.name : "Untitled",
    beats: [],
  };
  if (typeof value.templateId === "string") outline.templateId = value.templateId;
  outline.beats = Array.isArray(value.beats) ? (value.beats as Beat[]) : [];
  if (Array.isArray(value.columns)) outline.columns = hydrateColumns(value.columns as Column[]);
  const book = readBookInfo(value.book);
  if (book) outline.book = book;
  return outline;
}

export function writeOutline(outline: Outline): string {
  return stringify(outline, { version: "1.2", indent: 2, lineWidth: 0, minContentWidth: 0, collectionStyle: "block" });
}
