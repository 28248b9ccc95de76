// The walkthrough's step and visibility, persisted, advanced as the writer works.

import { useCallback, useEffect, useState } from "react";
import type { Outline } from "../../outline";
import { HINT_RESET_EVENT, KEYS, readWalkthroughDismissed, readWalkthroughStep } from "../persisted";
import { removeStored, writeStored } from "../storage";
import { advanceWalkthrough, WALKTHROUGH_DISMISSED_STEP } from "../walkthrough";

export interface Walkthrough {
  step: number;
  dismissed: boolean;
  dismiss(): void;
}

export function useWalkthrough(outline: Outline | null, openSceneId: string | null, openSceneText: string): Walkthrough {
  const [step, setStep] = useState(readWalkthroughStep);
  const [dismissed, setDismissed] = useState(readWalkthroughDismissed);

  // Checked whenever the outline, the open scene or its text changes; at
  // most one step per change.
  useEffect(() => {
    setStep((s) => advanceWalkthrough(s, { outline, openSceneId, openSceneText }));
  }, [outline, openSceneId, openSceneText]);

  useEffect(() => writeStored(KEYS.walkthroughStep, String(step)), [step]);

  useEffect(() => {
    const reset = () => {
      setDismissed(false);
      setStep(0);
    };
    window.addEventListener(HINT_RESET_EVENT, reset);
    return () => window.removeEventListener(HINT_RESET_EVENT, reset);
  }, []);

  const dismiss = useCallback(() => {
    writeStored(KEYS.walkthroughDismissed, "1");
    setDismissed(true);
    setStep(WALKTHROUGH_DISMISSED_STEP);
  }, []);

  return { step, dismissed, dismiss };
}

// "Reset Walkthrough" in settings: forget both keys and tell the card.
export function resetWalkthrough(): void {
  removeStored(KEYS.walkthroughStep);
  removeStored(KEYS.walkthroughDismissed);
  window.dispatchEvent(new Event(HINT_RESET_EVENT));
}
