// Settings › Manuscript: the details a manuscript's title page uses, kept in
// the outline (and so saved with it).

import { updateBookInfo, type BookChanges, type Outline } from "../../../outline";

interface Props {
  outline: Outline | null;
  onOutline(next: Outline): void;
}

export function ManuscriptTab({ outline, onOutline }: Props) {
  if (!outline) {
    return (
      <div className="lorvane-settings-tab">
        <h3 className="lorvane-section-heading">Manuscript</h3>
        <p className="lorvane-muted">Open a project to edit manuscript details.</p>
      </div>
    );
  }
  const book = outline.book ?? {};
  const set = (changes: BookChanges) => onOutline(updateBookInfo(outline, changes));
  const text = (key: Exclude<keyof BookChanges, "targetWords">, placeholder?: string, type = "text") => (
    <input className="lorvane-input" type={type} data-field={key} placeholder={placeholder} value={book[key] ?? ""} onChange={(e) => set({ [key]: e.target.value })} />
  );
  return (
    <div className="lorvane-settings-tab lorvane-manuscript-details">
      <h3 className="lorvane-section-heading">Manuscript</h3>
      <label>
        <span>Working title</span>
        {text("workingTitle", "—")}
      </label>
      <label>
        <span>Subtitle</span>
        {text("subtitle")}
      </label>
      <label>
        <span>Author name</span>
        <span className="lorvane-field-pair">
          {text("firstName", "First")}
          {text("lastName", "Last")}
        </span>
      </label>
      <label>
        <span>Address</span>
        <span className="lorvane-field-pair">
          {text("addressLine1", "Street")}
          {text("addressLine2", "City, state ZIP")}
        </span>
      </label>
      <label>
        <span>Phone</span>
        {text("phone")}
      </label>
      <label>
        <span>Email</span>
        {text("email", undefined, "email")}
      </label>
      <label>
        <span>Blurb</span>
        <textarea className="lorvane-input" rows={3} placeholder="Short synopsis or pitch" value={book.blurb ?? ""} onChange={(e) => set({ blurb: e.target.value })} />
      </label>
      <label>
        <span>Target words</span>
        <input
          className="lorvane-input"
          type="number"
          min={0}
          step={500}
          placeholder="e.g. 80000"
          value={book.targetWords ?? ""}
          onChange={(e) => set({ targetWords: e.target.value })}
        />
      </label>
      <p className="lorvane-muted lorvane-small">
        The working title is separate from the project folder name. This is the title Lorvane uses on a manuscript title page.
      </p>
    </div>
  );
}
