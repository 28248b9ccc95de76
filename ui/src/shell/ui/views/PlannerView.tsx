// The Planner. The editable grid, cards and progress table are the Planner's
// own work; this shows the outline's rows as they stand, and lets a scene be
// opened in the Editor.

import { flattenOutline, type Outline } from "../../../outline";
import { Icon } from "../Icon";

interface Props {
  project: string | null;
  outline: Outline | null;
  onOpenScene(sceneId: string): void;
}

const counted = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

export function PlannerView({ project, outline, onOpenScene }: Props) {
  if (!project) return <p className="lorvane-empty">Open Dashboard to pick or create a project.</p>;
  if (!outline) return <p className="lorvane-empty">This project has no outline yet. Add a beat below to start.</p>;
  const rows = flattenOutline(outline);
  const count = (kind: string) => rows.filter((r) => r.kind === kind).length;
  return (
    <div className="lorvane-panel lorvane-planner">
      <div className="lorvane-planner-header">
        <h2 className="lorvane-planner-title">{project}</h2>
        <span className="lorvane-muted">
          {counted(count("beat"), "beat", "beats")} {counted(count("chapter"), "chapter", "chapters")}{" "}
          {counted(count("scene"), "scene", "scenes")}
        </span>
      </div>
      <ol className="lorvane-outline-rows">
        {rows.map((row) => (
          <li key={row.wbs + row.kind} className={`lorvane-outline-row ${row.kind}`} data-kind={row.kind}>
            <span className="lorvane-wbs">{row.wbs}</span>
            <span className="lorvane-row-name">{row.name || (row.kind === "scene" ? "(untitled)" : "")}</span>
            {row.ref.kind === "scene" && (
              <button
                type="button"
                className="lorvane-icon-button"
                title="open in Editor"
                onClick={() => row.ref.kind === "scene" && onOpenScene(row.ref.sceneId)}
              >
                <Icon name="doc" size={14} />
              </button>
            )}
          </li>
        ))}
      </ol>
    </div>
  );
}
