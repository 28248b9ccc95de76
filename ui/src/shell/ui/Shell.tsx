// The root of the UI: the top bar, the four views (mounted once, only hidden
// and shown), the dialogs, the walkthrough card and the update notice.

import { useCallback, useEffect, useMemo, useRef, useState, type CSSProperties } from "react";
import { writeOutline, type Outline } from "../../outline";
import { archiveProject, createProject, getProfile, loadScene } from "../commands";
import { deleteProject } from "../../activity/projects";
import { actionFor, type ActionState, type EscapableDialog, type ShellCommands } from "../actions";
import { KEYS, readEditorSubTab, readFlag, readThemeName, readWelcomeSeen, writeFlag, type EditorSubTab } from "../persisted";
import { writeStored } from "../storage";
import { resolveTheme, themeVariables } from "../themes";
import { goBack, START_NAVIGATION, switchView, VIEWS, type ViewId } from "../views";
import { windowPlatform, type ShellPlatform } from "../shellPlatform";
import type { QuickOpenTarget } from "../quickOpen";
import { useProject } from "./useProject";
import { useUpdateOffer } from "./useUpdateOffer";
import { useCloseRequest } from "./useCloseRequest";
import { useWalkthrough } from "./useWalkthrough";
import { TopBar } from "./TopBar";
import { FocusView } from "./views/FocusView";
import { EditorView, type OpenEntry, type OpenScene } from "./views/EditorView";
import { PlannerView } from "./views/PlannerView";
import { DashboardView } from "./views/DashboardView";
import { SettingsDialog } from "./settings/SettingsDialog";
import { ShortcutsDialog } from "./dialogs/ShortcutsDialog";
import { QuickOpenDialog } from "./dialogs/QuickOpenDialog";
import { NewProjectDialog } from "./dialogs/NewProjectDialog";
import { DeleteProjectDialog } from "./dialogs/DeleteProjectDialog";
import { WelcomeDialog } from "./dialogs/WelcomeDialog";
import { WalkthroughCard } from "./WalkthroughCard";
import "./styles/fonts";
import "./styles/shell.css";

type DialogName = "settings" | "shortcuts" | "quickOpen" | "newProject" | "deleteProject";
type Dialogs = Record<DialogName, boolean>;
const NO_DIALOGS: Dialogs = { settings: false, shortcuts: false, quickOpen: false, newProject: false, deleteProject: false };

// Esc closes the topmost of these first.
const ESC_ORDER: readonly EscapableDialog[] = ["quickOpen", "shortcuts", "deleteProject", "settings"];

function usePersistedFlag(key: string): [boolean, (update: (on: boolean) => boolean) => void] {
  const [on, setOn] = useState(() => readFlag(key));
  useEffect(() => writeFlag(key, on), [key, on]);
  return [on, setOn];
}

export function Shell({ platform = windowPlatform }: { platform?: ShellPlatform }) {
  const project = useProject(platform);
  const [nav, setNav] = useState(START_NAVIGATION);
  const [editorSubTab, setEditorSubTab] = useState<EditorSubTab>(readEditorSubTab);
  const [distractionFree, setDistractionFree] = usePersistedFlag(KEYS.focusMode);
  const [sidebarHidden, setSidebarHidden] = usePersistedFlag(KEYS.sidebarHidden);
  const [themeName, setThemeName] = useState(readThemeName);
  const theme = useMemo(() => resolveTheme(themeName), [themeName]);
  const [openScene, setOpenScene] = useState<OpenScene | null>(null);
  const [openEntry, setOpenEntry] = useState<OpenEntry | null>(null);
  const [sceneText, setSceneText] = useState("");
  const [dialogs, setDialogs] = useState<Dialogs>(NO_DIALOGS);
  const [welcomeSeen, setWelcomeSeen] = useState(readWelcomeSeen);
  const [welcomeForced, setWelcomeForced] = useState(false);
  const [contribVersion, setContribVersion] = useState(0);
  const [profile, setProfile] = useState<string | null>(null);
  const [version, setVersion] = useState<string | null>(null);
  const [offer, dismissOffer] = useUpdateOffer(platform);
  const walkthrough = useWalkthrough(project.outline, openScene?.sceneId ?? null, sceneText);
  const { active, setActive, reloadProjects } = project;

  useEffect(() => writeStored(KEYS.editorSubTab, editorSubTab), [editorSubTab]);

  // Read once; until it arrives, or when it cannot be read, this is the default profile.
  useEffect(() => {
    getProfile().then(setProfile, (e: unknown) => {
      console.error("getProfile failed:", e);
      setProfile("default");
    });
    platform.appVersion().then(setVersion, (e: unknown) => {
      console.error("appVersion failed:", e);
      setVersion("");
    });
  }, [platform]);

  const ready = project.listed && profile !== null && version !== null;
  useEffect(() => {
    if (ready) performance.mark("lorvane-ready");
  }, [ready]);

  // A scene or entry of another project closes when the project changes.
  useEffect(() => {
    setOpenScene((s) => (s && s.project !== active ? null : s));
    setOpenEntry((e) => (e && e.project !== active ? null : e));
  }, [active]);

  // The open scene's stored text; a reply for a scene no longer open is dropped.
  useEffect(() => {
    setSceneText("");
    if (!openScene) return;
    let current = true;
    loadScene(openScene.project, openScene.sceneId).then(
      (text) => current && setSceneText(text),
      (e: unknown) => console.error("loadScene failed:", e),
    );
    return () => {
      current = false;
    };
  }, [openScene]);

  // The page background follows the theme, so nothing flashes around the shell.
  useEffect(() => {
    document.documentElement.style.background = theme.headerBg;
  }, [theme]);

  useCloseRequest(platform, project.flushOutline);

  const show = useCallback((view: ViewId) => setNav((n) => switchView(n, view)), []);
  const setDialog = useCallback((name: DialogName, open: boolean) => setDialogs((d) => ({ ...d, [name]: open })), []);
  const toggleDialog = useCallback((name: DialogName) => setDialogs((d) => ({ ...d, [name]: !d[name] })), []);

  const openSceneById = useCallback(
    (sceneId: string) => {
      if (!active) return;
      setOpenEntry(null);
      setOpenScene({ project: active, sceneId });
      setEditorSubTab("write");
      show("editor");
    },
    [active, show],
  );

  const openEntryBySlug = useCallback(
    (kind: string, slug: string) => {
      if (!active) return;
      setOpenScene(null);
      setOpenEntry({ project: active, kind, slug });
      show("editor");
    },
    [active, show],
  );

  const openTarget = useCallback(
    (target: QuickOpenTarget) => (target.kind === "scene" ? openSceneById(target.sceneId) : openEntryBySlug(target.entryKind, target.slug)),
    [openSceneById, openEntryBySlug],
  );

  const createNewProject = useCallback(
    async (name: string, outline: Outline) => {
      await createProject(name, writeOutline(outline));
      setOpenScene(null);
      setOpenEntry(null);
      await reloadProjects();
      setActive(name, outline);
      setContribVersion((v) => v + 1);
      show("outline");
    },
    [reloadProjects, setActive, show],
  );

  // After a deletion or an archive the project is gone from the list.
  const afterProjectRemoved = useCallback(
    async (name: string) => {
      setOpenScene((s) => (s?.project === name ? null : s));
      setOpenEntry((e) => (e?.project === name ? null : e));
      const names = await reloadProjects();
      if (active === name) setActive(names[0] ?? null);
    },
    [active, reloadProjects, setActive],
  );

  const removeProject = useCallback(
    async (name: string) => {
      await deleteProject(name);
      await afterProjectRemoved(name);
      setContribVersion((v) => v + 1);
    },
    [afterProjectRemoved],
  );

  const archiveToDesktop = useCallback(
    async (name: string) => {
      await archiveProject(name, true);
      await afterProjectRemoved(name);
    },
    [afterProjectRemoved],
  );

  const welcomeOpen = !welcomeSeen || welcomeForced;
  const startFromWelcome = useCallback(() => {
    writeStored(KEYS.welcomeSeen, "1");
    setWelcomeSeen(true);
    setWelcomeForced(false);
    setDialog("newProject", true);
  }, [setDialog]);

  const chooseTheme = useCallback((name: string) => {
    writeStored(KEYS.theme, name);
    setThemeName(name);
  }, []);

  // ---- keyboard ----
  const commands: ShellCommands = {
    toggleSettings: () => toggleDialog("settings"),
    toggleShortcuts: () => toggleDialog("shortcuts"),
    toggleQuickOpen: () => toggleDialog("quickOpen"),
    switchView: show,
    toggleDistractionFree: () => setDistractionFree((on) => !on),
    leaveDistractionFree: () => setDistractionFree(() => false),
    toggleSidebar: () => setSidebarHidden((hidden) => !hidden),
    closeDialog: (name) => setDialog(name, false),
    startNewProjectFromWelcome: startFromWelcome,
  };
  const actionState: ActionState = {
    view: nav.current,
    distractionFree,
    welcomeOpen,
    escapable: ESC_ORDER.find((name) => dialogs[name]) ?? null,
  };
  const latest = useRef({ commands, actionState });
  latest.current = { commands, actionState };

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const { commands, actionState } = latest.current;
      const action = actionFor(e, actionState);
      if (!action) return;
      e.preventDefault();
      action.perform(commands, actionState);
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);

  const editorFullScreen = nav.current === "editor" && distractionFree;
  const style = { ...themeVariables(theme), background: editorFullScreen ? theme.canvas : theme.headerBg } as CSSProperties;

  return (
    <main className="lorvane-shell" data-ready={ready ? "true" : "false"} data-theme={theme.name} style={style}>
      {!editorFullScreen && (
        <TopBar
          nav={nav}
          onView={show}
          onBack={() => setNav(goBack)}
          onSettings={() => toggleDialog("settings")}
          offer={offer}
          onDismissOffer={dismissOffer}
          onOpenOffer={(url) => platform.openUrl(url).catch((e: unknown) => console.error("openUrl failed:", e))}
        />
      )}
      <div className="lorvane-views">
        {VIEWS.map(({ id }) => (
          <section key={id} className="lorvane-view" data-view={id} hidden={nav.current !== id}>
            {id === "focus" && <FocusView project={active} />}
            {id === "editor" && (
              <EditorView
                project={active}
                outline={project.outline}
                subTab={editorSubTab}
                onSubTab={setEditorSubTab}
                sidebarHidden={sidebarHidden}
                onToggleSidebar={() => setSidebarHidden((h) => !h)}
                distractionFree={distractionFree}
                onToggleDistractionFree={() => setDistractionFree((on) => !on)}
                openScene={openScene}
                sceneText={sceneText}
                openEntry={openEntry}
                compendium={project.compendium}
                onOpenScene={openSceneById}
                onOpenEntry={openEntryBySlug}
              />
            )}
            {id === "outline" && <PlannerView project={active} outline={project.outline} onOpenScene={openSceneById} />}
            {id === "dashboard" && <DashboardView project={active} contribVersion={contribVersion} />}
          </section>
        ))}
      </div>

      {!walkthrough.dismissed && <WalkthroughCard step={walkthrough.step} onDismiss={walkthrough.dismiss} />}

      {dialogs.settings && (
        <SettingsDialog
          platform={platform}
          profile={profile ?? "default"}
          projects={project.projects}
          active={active}
          onPickProject={setActive}
          onNewProject={() => setDialogs((d) => ({ ...d, settings: false, newProject: true }))}
          onDeleteProject={() => setDialogs((d) => ({ ...d, settings: false, deleteProject: true }))}
          onWelcome={() => {
            setDialog("settings", false);
            setWelcomeForced(true);
          }}
          outline={project.outline}
          onOutline={project.setOutline}
          themeName={theme.name}
          onTheme={chooseTheme}
          onClose={() => setDialog("settings", false)}
        />
      )}
      {dialogs.shortcuts && <ShortcutsDialog onClose={() => setDialog("shortcuts", false)} />}
      {dialogs.quickOpen && (
        <QuickOpenDialog
          outline={project.outline}
          compendium={project.compendium}
          onOpen={(target) => {
            setDialog("quickOpen", false);
            openTarget(target);
          }}
          onClose={() => setDialog("quickOpen", false)}
        />
      )}
      {dialogs.newProject && (
        <NewProjectDialog templates={project.templates} onCreate={createNewProject} onClose={() => setDialog("newProject", false)} />
      )}
      {dialogs.deleteProject && active && (
        <DeleteProjectDialog
          name={active}
          onArchive={archiveToDesktop}
          onDelete={removeProject}
          onClose={() => setDialog("deleteProject", false)}
        />
      )}
      {welcomeOpen && !dialogs.newProject && <WelcomeDialog onStart={startFromWelcome} />}

      {/* The Host's answers, for tooling that checks the bridge from the page. */}
      <div className="lorvane-about" hidden>
        <span id="profile">{profile}</span>
        <span id="version">{version}</span>
      </div>
    </main>
  );
}
