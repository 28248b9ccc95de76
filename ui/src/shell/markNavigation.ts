// Jumping between the editorial marks of the open scene or entry.

export interface MarkStart {
  start: number;
}

// The mark after the cursor, wrapping to the first; null without marks.
export function nextMark<T extends MarkStart>(marks: readonly T[], cursor: number): T | null {
  return marks.find((m) => m.start > cursor) ?? marks[0] ?? null;
}

// The mark before the cursor, wrapping to the last.
export function previousMark<T extends MarkStart>(marks: readonly T[], cursor: number): T | null {
  for (let i = marks.length - 1; i >= 0; i--) if (marks[i]!.start < cursor) return marks[i]!;
  return marks[marks.length - 1] ?? null;
}
