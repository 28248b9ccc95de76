// Settings › Editor: font, zoom, typing-area width and drafting style.

import { DRAFTING_STYLES, FONTS, WIDTHS, ZOOMS } from "../../editorPrefs";
import { useEditorPrefs } from "../useEditorPrefs";

export function EditorTab() {
  const [prefs, set] = useEditorPrefs();
  return (
    <div className="lorvane-settings-tab lorvane-editor-prefs">
      <h3 className="lorvane-section-heading">Font</h3>
      <div className="lorvane-option-grid">
        {FONTS.map((f) => (
          <button key={f.id} type="button" className="lorvane-option" aria-pressed={prefs.font === f.id} onClick={() => set("font", f.id)}>
            <span style={{ fontFamily: f.stack, fontSize: 17 }}>{f.label}</span>
            <span className="lorvane-muted lorvane-small">{f.note}</span>
          </button>
        ))}
      </div>
      <h3 className="lorvane-section-heading">Zoom</h3>
      <div className="lorvane-option-row">
        {ZOOMS.map((z) => (
          <button key={z} type="button" className="lorvane-option" aria-pressed={prefs.zoom === z} onClick={() => set("zoom", z)}>
            {z}%
          </button>
        ))}
      </div>
      <h3 className="lorvane-section-heading">Typing area width</h3>
      <div className="lorvane-option-grid">
        {WIDTHS.map((w) => (
          <button key={w.id} type="button" className="lorvane-option" aria-pressed={prefs.width === w.id} onClick={() => set("width", w.id)}>
            <span>{w.label}</span>
            <span className="lorvane-muted lorvane-small">
              {w.px}px · {w.note}
            </span>
          </button>
        ))}
      </div>
      <h3 className="lorvane-section-heading">Drafting style</h3>
      <div className="lorvane-option-grid">
        {DRAFTING_STYLES.map((d) => (
          <button key={d.id} type="button" className="lorvane-option" aria-pressed={prefs.draftingStyle === d.id} onClick={() => set("draftingStyle", d.id)}>
            <span>{d.label}</span>
            <span className="lorvane-muted lorvane-small">{d.note}</span>
          </button>
        ))}
      </div>
      <p className="lorvane-muted lorvane-small">
        Font, zoom, and typing-area width shape how prose sits on the page. At 100% zoom, Standard width approximates 250 words per page, the manuscript convention.
      </p>
    </div>
  );
}
