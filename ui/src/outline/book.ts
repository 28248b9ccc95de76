// Manuscript details kept in the outline, and the author names derived from them.

import type { BookInfo, Outline } from "./types";

export const BOOK_TEXT_KEYS = [
  "workingTitle",
  "subtitle",
  "firstName",
  "lastName",
  "author",
  "addressLine1",
  "addressLine2",
  "phone",
  "email",
  "blurb",
] as const;

type BookTextKey = (typeof BOOK_TEXT_KEYS)[number];

export type BookChanges = { [K in BookTextKey]?: string | null } & { targetWords?: number | string | null };

function withBook(outline: Outline, book: Record<string, unknown>): Outline {
  const { book: _old, ...rest } = outline;
  return Object.keys(book).length ? { ...rest, book: book as BookInfo } : rest;
}

// Applies a partial change of details. Empty, missing or null values remove
// their key; a target is stored only as a whole number above zero.
export function updateBookInfo(outline: Outline, changes: BookChanges): Outline {
  const book: Record<string, unknown> = { ...(outline.book ?? {}) };
  for (const [key, value] of Object.entries(changes)) {
    if (key === "targetWords") {
      const n = typeof value === "number" ? value : typeof value === "string" && value.trim() !== "" ? Number(value) : NaN;
      if (Number.isFinite(n) && n > 0) book.targetWords = Math.round(n);
      else delete book.targetWords;
    } else if (value === undefined || value === null || value === "") {
      delete book[key];
    } else {
      book[key] = value;
    }
  }
  return withBook(outline, book);
}

export function authorDisplayName(book: BookInfo | undefined): string {
  const author = book?.author?.trim() ?? "";
  if (author) return author;
  return [book?.firstName?.trim() ?? "", book?.lastName?.trim() ?? ""].filter(Boolean).join(" ");
}

export function authorLastName(book: BookInfo | undefined): string {
  const last = book?.lastName?.trim() ?? "";
  if (last) return last;
  const words = (book?.author?.trim() ?? "").split(/\s+/).filter(Boolean);
  return words[words.length - 1] ?? "";
}

// The details reader used on load: only non-blank strings and a positive
// target are kept; `title` stands in for a missing working title.
export function readBookInfo(value: unknown): BookInfo | undefined {
  if (!isMapping(value)) return undefined;
  const book: Record<string, unknown> = {};
  for (const key of BOOK_TEXT_KEYS) {
    let v = value[key];
    if (key === "workingTitle" && v === undefined) v = value.title;
    if (typeof v === "string" && v.trim() !== "") book[key] = v;
  }
  const target = value.targetWords;
  if (typeof target === "number" && Number.isFinite(target) && target > 0) book.targetWords = Math.round(target);
  return Object.keys(book).length ? (book as BookInfo) : undefined;
}

export function isMapping(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}
