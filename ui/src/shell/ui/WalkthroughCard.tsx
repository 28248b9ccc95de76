// The getting-started card at the bottom left.

import { WALKTHROUGH_DONE, WALKTHROUGH_STEPS } from "../walkthrough";

export function WalkthroughCard({ step, onDismiss }: { step: number; onDismiss(): void }) {
  const current = WALKTHROUGH_STEPS[step];
  if (!current && step !== WALKTHROUGH_DONE) return null;
  return (
    <aside className="lorvane-walkthrough" aria-label="getting started">
      <button type="button" className="lorvane-icon-button lorvane-walkthrough-close" title="dismiss" onClick={onDismiss}>
        ×
      </button>
      {current ? (
        <>
          <div className="lorvane-walkthrough-caption">Step {step + 1} of 4</div>
          <div className="lorvane-walkthrough-bars">
            {WALKTHROUGH_STEPS.map((_, i) => (
              <span key={i} className={i < step ? "passed" : undefined} />
            ))}
          </div>
          <p className="lorvane-walkthrough-verb">{current.verb}</p>
          <p>{current.mouse}</p>
          {current.keyboard && <p className="lorvane-walkthrough-keys">{current.keyboard}</p>}
        </>
      ) : (
        <>
          <div className="lorvane-walkthrough-caption">Getting started</div>
          <p className="lorvane-walkthrough-verb">You're ready to write.</p>
          <p>You can come back to Planner for structure, Focus for sessions, and Dashboard for progress.</p>
        </>
      )}
    </aside>
  );
}
