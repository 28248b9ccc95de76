// Deleting a project, with the safer choices offered first.

import { useState } from "react";
import { errorText } from "../../errorText";
import { Modal } from "./Modal";

interface Props {
  name: string;
  onArchive(name: string): Promise<void>;
  onDelete(name: string): Promise<void>;
  onClose(): void;
}

type Running = "archive" | "delete" | null;

export function DeleteProjectDialog({ name, onArchive, onDelete, onClose }: Props) {
  const [confirming, setConfirming] = useState(false);
  const [running, setRunning] = useState<Running>(null);
  const [error, setError] = useState<string | null>(null);

  const run = async (which: Exclude<Running, null>, action: (name: string) => Promise<void>) => {
    setRunning(which);
    setError(null);
    try {
      await action(name);
      onClose();
    } catch (e) {
      setError(errorText(e));
      setRunning(null);
    }
  };

  const busy = running !== null;
  return (
    <Modal label="delete project" className="lorvane-delete-project" onClose={busy ? undefined : onClose}>
      <div className="lorvane-dialog-head">
        <h2 className="lorvane-small-heading">delete project</h2>
        <button type="button" className="lorvane-icon-button" title="cancel (esc)" onClick={onClose}>
          ×
        </button>
      </div>
      <p className="lorvane-delete-question">Delete {name}?</p>
      <p className="lorvane-muted">Delete permanently removes the project folder from disk.</p>

      <h3 className="lorvane-section-heading">Safer choices</h3>
      <div className="lorvane-delete-choices">
        <button type="button" className="lorvane-secondary" disabled={busy} onClick={() => void run("archive", onArchive)}>
          Move archive to Desktop
        </button>
        <button type="button" className="lorvane-secondary" disabled title="Word export is not available in this build yet">
          Export DOCX, then delete
        </button>
        <p className="lorvane-muted lorvane-small">Word export is not available in this build yet.</p>
      </div>

      {confirming ? (
        <div className="lorvane-delete-confirm">
          <p>This permanently deletes the project folder.</p>
          <button type="button" className="lorvane-text-button" disabled={busy} onClick={() => setConfirming(false)}>
            No, cancel
          </button>
          <button type="button" className="lorvane-danger-button" disabled={busy} onClick={() => void run("delete", onDelete)}>
            {running === "delete" ? "Deleting…" : "Yes, delete"}
          </button>
        </div>
      ) : (
        <button type="button" className="lorvane-danger-button" disabled={busy} onClick={() => setConfirming(true)}>
          Delete permanently
        </button>
      )}
      {error && <p className="lorvane-error">{error}</p>}
    </Modal>
  );
}
