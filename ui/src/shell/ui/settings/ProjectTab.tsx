// Settings › Project: which project is active, new and delete, the profile's
// extra controls, and the storage folder.

import type { ShellPlatform } from "../../shellPlatform";
import { resetWalkthrough } from "../useWalkthrough";
import { StorageSection } from "./StorageSection";

interface Props {
  platform: ShellPlatform;
  profile: string;
  projects: readonly string[];
  active: string | null;
  onPickProject(name: string | null): void;
  onNewProject(): void;
  onDeleteProject(): void;
  onWelcome(): void;
}

export function ProjectTab({ platform, profile, projects, active, onPickProject, onNewProject, onDeleteProject, onWelcome }: Props) {
  return (
    <div className="lorvane-settings-tab">
      <h3 className="lorvane-section-heading">Project</h3>
      <div className="lorvane-settings-row">
        <select className="lorvane-input lorvane-project-picker" value={active ?? ""} onChange={(e) => onPickProject(e.target.value || null)}>
          <option value="">{projects.length ? "Select project" : "No projects yet"}</option>
          {projects.map((p) => (
            <option key={p} value={p}>
              {p}
            </option>
          ))}
        </select>
        <button type="button" className="lorvane-secondary" title="New project" onClick={onNewProject}>
          New
        </button>
        {active && (
          <button type="button" className="lorvane-secondary" title="Delete project" onClick={onDeleteProject}>
            Delete…
          </button>
        )}
      </div>
      {profile !== "default" && (
        <div className="lorvane-settings-row">
          <button type="button" className="lorvane-secondary" title="Show the getting-started walkthrough again" onClick={resetWalkthrough}>
            Reset Walkthrough
          </button>
          {profile === "showcase" && (
            <button type="button" className="lorvane-secondary" title="Reopen the first-launch welcome modal (showcase only)" onClick={onWelcome}>
              Welcome
            </button>
          )}
        </div>
      )}
      <StorageSection platform={platform} />
    </div>
  );
}
