// The Focus view. The timer and today's intentions arrive with the Focus
// work; until then the view holds its place and claims nothing.

export function FocusView({ project }: { project: string | null }) {
  return (
    <div className="lorvane-panel lorvane-focus-view">
      <h2 className="lorvane-section-heading">Focus</h2>
      {project && <p className="lorvane-muted">{project}</p>}
    </div>
  );
}
