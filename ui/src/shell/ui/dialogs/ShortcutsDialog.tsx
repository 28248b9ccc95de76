// Every shortcut of the app, in two columns of sections.

import { SHORTCUT_SECTIONS } from "../../shortcutList";
import { Modal } from "./Modal";

export function ShortcutsDialog({ onClose }: { onClose(): void }) {
  const half = Math.ceil(SHORTCUT_SECTIONS.length / 2);
  const columns = [SHORTCUT_SECTIONS.slice(0, half), SHORTCUT_SECTIONS.slice(half)];
  return (
    <Modal label="Keyboard Shortcuts" className="lorvane-shortcuts" onClose={onClose}>
      <div className="lorvane-dialog-head">
        <h2>Keyboard Shortcuts</h2>
        <button type="button" className="lorvane-icon-button" title="Close (Esc)" onClick={onClose}>
          ×
        </button>
      </div>
      <div className="lorvane-shortcut-columns">
        {columns.map((sections, i) => (
          <div key={i}>
            {sections.map((section) => (
              <section key={section.title}>
                <h3 className="lorvane-section-heading">{section.title}</h3>
                {section.rows.map((row) => (
                  <div key={row.keys} className="lorvane-shortcut-row">
                    <kbd>{row.keys}</kbd>
                    <span>{row.label}</span>
                  </div>
                ))}
              </section>
            ))}
          </div>
        ))}
      </div>
    </Modal>
  );
}
