// The getting-started walkthrough: four steps, each passed on its own
// condition, one step per check and never backwards.

import type { Outline } from "../outline";

export interface WalkthroughStep {
  verb: string;
  mouse: string;
  keyboard?: string;
}

export const WALKTHROUGH_STEPS: readonly WalkthroughStep[] = [
  { verb: "Add your first scene.", mouse: "Right-click a chapter and choose \"Add scene.\" Give it a working title.", keyboard: "⌘⏎ on a chapter row." },
  { verb: "Give the scene a purpose.", mouse: "Use Purpose to name why this scene belongs in the story.", keyboard: "Double-click the cell, or press ↵ while it is selected." },
  { verb: "Open the scene.", mouse: "Click the document icon beside the scene title to move into the Editor.", keyboard: "⌘O with the scene row selected." },
  { verb: "Write the scene.", mouse: "Start typing. Select text when you want to comment, highlight, or strike it." },
];

export const WALKTHROUGH_DONE = WALKTHROUGH_STEPS.length;
// Where a dismissed walkthrough is parked: past every step.
export const WALKTHROUGH_DISMISSED_STEP = 999;

export interface WalkthroughFacts {
  outline: Outline | null;
  openSceneId: string | null;
  openSceneText: string;
}

const scenes = (outline: Outline | null) => outline?.beats.flatMap((b) => b.chapters.flatMap((c) => c.scenes)) ?? [];

// The step after `step` given what the writer has done, or `step` itself.
export function advanceWalkthrough(step: number, facts: WalkthroughFacts): number {
  const passed = [
    () => scenes(facts.outline).length > 0,
    () => scenes(facts.outline).some((s) => (s.metadata?.purpose ?? "").trim() !== ""),
    () => facts.openSceneId !== null,
    () => facts.openSceneText.trim() !== "",
  ][step];
  return passed?.() ? step + 1 : step;
}
