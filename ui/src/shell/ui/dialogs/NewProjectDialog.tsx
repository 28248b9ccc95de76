// The three steps of a new project: a name, a starting structure, and the
// default shape of a Focus session.

import { useEffect, useState } from "react";
import { materializeTemplate, parseTemplate, type Outline, type Template } from "../../../outline";
import { loadTemplate } from "../../commands";
import { errorText } from "../../errorText";
import { KEYS, readSessionMode, type SessionMode } from "../../persisted";
import { writeStored } from "../../storage";
import { orderTemplates, templateLabel } from "../../templateChoice";
import { Modal } from "./Modal";

// Parsed templates outlive the dialog, so reopening it shows them at once.
const previews = new Map<string, Template>();

const SESSION_CHOICES: readonly { id: SessionMode; label: string; tagline: string; text: string }[] = [
  {
    id: "pom_break",
    label: "25/5",
    tagline: "Timed work and a short break.",
    text: "25 minutes of work, a chime, 5 minutes of break. Repeat. Best if you want a structured rhythm with clear stopping points.",
  },
  {
    id: "flow",
    label: "30 flow",
    tagline: "Uninterrupted sessions.",
    text: "Work in 30-minute blocks without a forced break. Lorvane marks each boundary quietly. Best if you don't want to be pulled out of a paragraph.",
  },
  {
    id: "open_ended",
    label: "∞ open",
    tagline: "Record time quietly.",
    text: "30-minute sessions that chain silently. No chimes or notifications. Best if you just want the time recorded in the background.",
  },
];

interface Props {
  templates: readonly string[];
  onCreate(name: string, outline: Outline): Promise<void>;
  onClose(): void;
}

export function NewProjectDialog({ templates, onCreate, onClose }: Props) {
  const [step, setStep] = useState(1);
  const [name, setName] = useState("");
  const [templateId, setTemplateId] = useState("blank");
  const [mode, setMode] = useState<SessionMode>(readSessionMode);
  const [error, setError] = useState<string | null>(null);
  const [creating, setCreating] = useState(false);
  const [, setParsedCount] = useState(previews.size);
  const [failed, setFailed] = useState<ReadonlySet<string>>(new Set());
  const choices = orderTemplates(templates);

  useEffect(() => {
    if (step !== 2) return;
    for (const id of choices) {
      if (previews.has(id)) continue;
      loadTemplate(id)
        .then(parseTemplate)
        .then(
          (parsed) => {
            previews.set(id, parsed);
            setParsedCount(previews.size);
          },
          (e: unknown) => {
            console.error(`preview load failed for ${id}:`, e);
            setFailed((f) => new Set(f).add(id));
          },
        );
    }
    // Entering the step is what starts the loads; the list does not change meanwhile.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [step]);

  const create = async () => {
    setCreating(true);
    setError(null);
    writeStored(KEYS.sessionMode, mode);
    try {
      const template = previews.get(templateId) ?? parseTemplate(await loadTemplate(templateId));
      previews.set(templateId, template);
      await onCreate(name.trim(), materializeTemplate(name, templateId, template));
      onClose();
    } catch (e) {
      setError(errorText(e));
      setCreating(false);
    }
  };

  const preview = previews.get(templateId);
  return (
    <Modal label="new project" className="lorvane-new-project">
      <div className="lorvane-dialog-head">
        <div>
          <h2 className="lorvane-small-heading">new project</h2>
          <span className="lorvane-muted">step {step} of 3</span>
        </div>
        <button type="button" className="lorvane-icon-button" title="cancel (esc)" onClick={onClose}>
          ×
        </button>
      </div>

      {step === 1 && (
        <div className="lorvane-step">
          <h3>Name your project.</h3>
          <p className="lorvane-muted">Use a working title. You can rename the manuscript later.</p>
          <input
            className="lorvane-input lorvane-project-name"
            placeholder="e.g. The Weight of Winter"
            value={name}
            autoFocus
            onChange={(e) => setName(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === "Enter" && name.trim()) {
                e.preventDefault();
                setStep(2);
              } else if (e.key === "Escape") {
                e.preventDefault();
                onClose();
              }
            }}
          />
          <div className="lorvane-dialog-actions">
            <button type="button" className="lorvane-text-button" onClick={onClose}>
              cancel
            </button>
            <button type="button" className="lorvane-primary" disabled={!name.trim()} onClick={() => setStep(2)}>
              continue
            </button>
          </div>
        </div>
      )}

      {step === 2 && (
        <div className="lorvane-step">
          <h3>Pick a structure.</h3>
          <p className="lorvane-muted">
            Choose a starting structure. Blank starts empty; templates give you beats you can rename, move, or delete.
          </p>
          <div className="lorvane-chips">
            {choices.map((id) => (
              <button key={id} type="button" className="lorvane-chip" aria-pressed={templateId === id} data-template={id} onClick={() => setTemplateId(id)}>
                {templateLabel(id, previews.get(id))}
              </button>
            ))}
          </div>
          <div className="lorvane-template-preview">
            <div className="lorvane-section-heading">
              {templateLabel(templateId, preview)}
              {!preview && !failed.has(templateId) && (
                <span className="lorvane-muted">
                  <span className="lorvane-spinner" /> loading…
                </span>
              )}
            </div>
            {preview &&
              (Array.isArray(preview.beats) && preview.beats.length > 0 ? (
                <ol>
                  {preview.beats.map((beat, i) => (
                    <li key={i}>
                      <div>{(typeof beat?.name === "string" && beat.name) || "Beat"}</div>
                      {typeof beat?.notes === "string" && <div className="lorvane-muted">{beat.notes}</div>}
                    </li>
                  ))}
                </ol>
              ) : (
                <p className="lorvane-muted">Empty. You'll add beats as you go.</p>
              ))}
          </div>
          <div className="lorvane-dialog-actions">
            <button type="button" className="lorvane-text-button" onClick={() => setStep(1)}>
              back
            </button>
            <button type="button" className="lorvane-primary" onClick={() => setStep(3)}>
              continue
            </button>
          </div>
        </div>
      )}

      {step === 3 && (
        <div className="lorvane-step">
          <h3>Pick a focus session default.</h3>
          <p className="lorvane-muted">
            Focus sessions track time spent writing, planning, or revising. Pick the shape that fits how you like to write. You can change this any time on the Focus panel.
          </p>
          <div className="lorvane-session-choices">
            {SESSION_CHOICES.map((c) => (
              <button key={c.id} type="button" className="lorvane-session-choice" aria-pressed={mode === c.id} data-mode={c.id} onClick={() => setMode(c.id)}>
                <span className="lorvane-session-label">{c.label}</span>
                <span className="lorvane-session-tagline">{c.tagline}</span>
                <span className="lorvane-muted">{c.text}</span>
              </button>
            ))}
          </div>
          <div className="lorvane-dialog-actions">
            <button type="button" className="lorvane-text-button" disabled={creating} onClick={() => setStep(2)}>
              back
            </button>
            <button type="button" className="lorvane-primary" disabled={creating} onClick={() => void create()}>
              {creating ? (
                <>
                  <span className="lorvane-spinner" /> Creating…
                </>
              ) : (
                "Create project"
              )}
            </button>
          </div>
        </div>
      )}

      {error && <p className="lorvane-error">{error}</p>}
    </Modal>
  );
}
