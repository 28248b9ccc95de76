// Settings (⌘,): Project, Manuscript, Theme and Editor tabs; the chosen tab
// is remembered.

import { useState } from "react";
import type { Outline } from "../../../outline";
import { KEYS, readSettingsTab, type SettingsTab } from "../../persisted";
import { writeStored } from "../../storage";
import type { ShellPlatform } from "../../shellPlatform";
import { Modal } from "../dialogs/Modal";
import { Icon } from "../Icon";
import { ProjectTab } from "./ProjectTab";
import { ManuscriptTab } from "./ManuscriptTab";
import { ThemeTab } from "./ThemeTab";
import { EditorTab } from "./EditorTab";

const TABS: readonly { id: SettingsTab; label: string }[] = [
  { id: "project", label: "Project" },
  { id: "story", label: "Manuscript" },
  { id: "theme", label: "Theme" },
  { id: "editor", label: "Editor" },
];

interface Props {
  platform: ShellPlatform;
  profile: string;
  projects: readonly string[];
  active: string | null;
  onPickProject(name: string | null): void;
  onNewProject(): void;
  onDeleteProject(): void;
  onWelcome(): void;
  outline: Outline | null;
  onOutline(next: Outline): void;
  themeName: string;
  onTheme(name: string): void;
  onClose(): void;
}

export function SettingsDialog(props: Props) {
  const [tab, setTab] = useState<SettingsTab>(readSettingsTab);
  const choose = (next: SettingsTab) => {
    writeStored(KEYS.settingsTab, next);
    setTab(next);
  };
  return (
    <Modal label="Settings" className="lorvane-settings" onClose={props.onClose}>
      <div className="lorvane-dialog-head">
        <h2>
          <Icon name="gear" /> Settings
        </h2>
        <button type="button" className="lorvane-icon-button" title="Close (Esc)" onClick={props.onClose}>
          ×
        </button>
      </div>
      <div className="lorvane-settings-body">
        <nav className="lorvane-settings-tabs">
          {TABS.map((t) => (
            <button key={t.id} type="button" data-tab={t.id} aria-pressed={tab === t.id} onClick={() => choose(t.id)}>
              {t.label}
            </button>
          ))}
        </nav>
        <div className="lorvane-settings-content">
          {tab === "project" && <ProjectTab {...props} />}
          {tab === "story" && <ManuscriptTab outline={props.outline} onOutline={props.onOutline} />}
          {tab === "theme" && <ThemeTab current={props.themeName} onTheme={props.onTheme} />}
          {tab === "editor" && <EditorTab />}
        </div>
      </div>
    </Modal>
  );
}
