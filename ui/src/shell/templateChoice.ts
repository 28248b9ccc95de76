// How the new-project dialog offers the beat-sheet templates.

import type { Template } from "../outline";

const FIRST = ["blank", "three-act", "seven-point-story", "heros-journey", "15-beat-dramatic-structure"];

// The known structures first, in a fixed order, then any others alphabetically.
// `blank` is the dialog's preselected choice, so it is always offered.
export function orderTemplates(names: readonly string[]): string[] {
  const known = FIRST.filter((n) => n === "blank" || names.includes(n));
  const others = names.filter((n) => !FIRST.includes(n)).sort();
  return [...known, ...others];
}

export function templateLabel(id: string, parsed: Template | undefined): string {
  return typeof parsed?.name === "string" ? parsed.name : id.replaceAll("-", " ");
}
