// Settings › Theme: one swatch per theme.

import { THEMES } from "../../themes";

export function ThemeTab({ current, onTheme }: { current: string; onTheme(name: string): void }) {
  return (
    <div className="lorvane-settings-tab">
      <h3 className="lorvane-section-heading">Theme</h3>
      <div className="lorvane-theme-grid">
        {THEMES.map((t) => (
          <button key={t.name} type="button" className="lorvane-theme-choice" data-theme-choice={t.name} aria-pressed={current === t.name} onClick={() => onTheme(t.name)}>
            <span
              className="lorvane-swatch"
              style={{ background: t.headerBg, boxShadow: current === t.name ? `0 0 0 2px ${t.accent}` : "0 0 0 1px rgba(var(--lorvane-ink-rgb), 0.25)" }}
            />
            {t.label}
          </button>
        ))}
      </div>
    </div>
  );
}
