// The first-launch welcome. It has no close control: the way on is a project.

import { Modal } from "./Modal";

export function WelcomeDialog({ onStart }: { onStart(): void }) {
  return (
    <Modal label="Welcome" className="lorvane-welcome">
      <h1 className="lorvane-welcome-heading">Welcome to Lorvane.</h1>
      <p className="lorvane-welcome-lede">Plan the story, write the scenes, and keep track of the work.</p>
      <button type="button" className="lorvane-welcome-start" onClick={onStart}>
        <span className="lorvane-welcome-start-label">Start a new project</span>
        <span className="lorvane-welcome-start-line">Name the project, choose a starting structure, and begin.</span>
      </button>
      <p className="lorvane-welcome-footer">Your work stays as ordinary text files. No cloud account, no lock-in.</p>
    </Modal>
  );
}
