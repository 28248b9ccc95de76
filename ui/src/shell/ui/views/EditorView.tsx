// The Editor view's frame: the write and manuscript sub-tabs, the sidebar and
// distraction-free flags, and the open scene or entry. The editing surface
// itself is the editor's work; until it is mounted here the open scene's
// stored text is shown as it is, read-only.

import type { Outline } from "../../../outline";
import { countWords, wordsToPages } from "../../../editor/editorialMarks";
import { computeDisplayNumbers, findScenePath } from "../../../outline";
import type { CompendiumSummary } from "../../commands";
import type { EditorSubTab } from "../../persisted";
import { fontStack, scaled, widthPx } from "../../editorPrefs";
import { KIND_SINGULAR } from "../../quickOpen";
import { useEditorPrefs } from "../useEditorPrefs";

export interface OpenScene {
  project: string;
  sceneId: string;
}

export interface OpenEntry {
  project: string;
  kind: string;
  slug: string;
}

interface Props {
  project: string | null;
  outline: Outline | null;
  subTab: EditorSubTab;
  onSubTab(tab: EditorSubTab): void;
  sidebarHidden: boolean;
  onToggleSidebar(): void;
  distractionFree: boolean;
  onToggleDistractionFree(): void;
  openScene: OpenScene | null;
  sceneText: string;
  openEntry: OpenEntry | null;
  compendium: readonly CompendiumSummary[];
  onOpenScene(sceneId: string): void;
  onOpenEntry(kind: string, slug: string): void;
}

const plural = (n: number, one: string) => `${n} ${one}${n === 1 ? "" : "s"}`;

export function EditorView(props: Props) {
  const { project, outline, subTab, sidebarHidden, distractionFree, openScene, sceneText, openEntry } = props;
  const [prefs] = useEditorPrefs();
  const words = openScene ? countWords(sceneText) : 0;
  const showChrome = !distractionFree;

  return (
    <div className={`lorvane-editor-view${distractionFree ? " distraction-free" : ""}`}>
      {showChrome && (
        <div className="lorvane-editor-header">
          <div className="lorvane-subtabs">
            {(["write", "manuscript"] as const).map((tab) => (
              <button key={tab} type="button" aria-pressed={subTab === tab} onClick={() => props.onSubTab(tab)}>
                {tab}
              </button>
            ))}
          </div>
          <div className="lorvane-editor-header-right">
            {openScene && (
              <span className="lorvane-muted lorvane-word-count">
                {plural(words, "word")}
                {words > 0 && ` · ${plural(wordsToPages(words), "page")}`}
              </span>
            )}
            <button type="button" className="lorvane-text-button" title={sidebarHidden ? "show sidebar (⌘\\)" : "hide sidebar (⌘\\)"} onClick={props.onToggleSidebar}>
              sidebar
            </button>
            <button type="button" className="lorvane-text-button" title="enter distraction-free mode (⌘.)" onClick={props.onToggleDistractionFree}>
              focus
            </button>
          </div>
        </div>
      )}
      {distractionFree && (
        <button type="button" className="lorvane-exit-focus" title="exit distraction-free mode (⌘. or Esc)" onClick={props.onToggleDistractionFree}>
          ×
        </button>
      )}
      {subTab === "manuscript" ? (
        <div className="lorvane-editor-main">
          {!project ? (
            <p className="lorvane-empty">Pick a project to assemble its manuscript.</p>
          ) : !outline ? (
            <p className="lorvane-empty">loading outline…</p>
          ) : null}
        </div>
      ) : (
        <div className="lorvane-editor-body">
          {showChrome && !sidebarHidden && <SceneList {...props} />}
          <div className="lorvane-editor-main">
            {openScene ? (
              <article
                className="lorvane-scene-text"
                style={{ fontFamily: fontStack(prefs), fontSize: scaled(17, prefs.zoom), maxWidth: scaled(widthPx(prefs), prefs.zoom) }}
              >
                <h2>{sceneTitle(outline, openScene.sceneId)}</h2>
                <pre>{sceneText}</pre>
              </article>
            ) : openEntry ? (
              <article className="lorvane-scene-text">
                <h2>{props.compendium.find((e) => e.kind === openEntry.kind && e.slug === openEntry.slug)?.name || openEntry.slug}</h2>
              </article>
            ) : project ? (
              <p className="lorvane-empty">
                Pick a scene from the manuscript or a compendium entry on the left, or click <span aria-label="add">+</span> next to a section to start one.
              </p>
            ) : (
              <p className="lorvane-empty">Select or create a project to start writing.</p>
            )}
          </div>
        </div>
      )}
    </div>
  );
}

function sceneTitle(outline: Outline | null, sceneId: string): string {
  if (!outline || !findScenePath(outline, sceneId)) return "";
  const wbs = computeDisplayNumbers(outline).get(sceneId);
  const scene = outline.beats.flatMap((b) => b.chapters.flatMap((c) => c.scenes)).find((s) => s.id === sceneId);
  return [wbs, scene?.title || "(untitled)"].filter(Boolean).join(" ");
}

function SceneList({ project, outline, openScene, compendium, onOpenScene, onOpenEntry }: Props) {
  if (!outline || outline.beats.length === 0) {
    return <aside className="lorvane-editor-sidebar lorvane-muted">{project ? "no outline yet — add beats in the Planner tab" : "no project selected"}</aside>;
  }
  return (
    <aside className="lorvane-editor-sidebar">
      {outline.beats.map((beat) => (
        <div key={beat.id}>
          <div className="lorvane-sidebar-beat">{beat.name}</div>
          {beat.chapters.map((chapter) => (
            <div key={chapter.id}>
              <div className="lorvane-sidebar-chapter">{chapter.name}</div>
              {chapter.scenes.map((scene) => (
                <button
                  key={scene.id}
                  type="button"
                  className="lorvane-sidebar-scene"
                  aria-current={openScene?.sceneId === scene.id ? "true" : undefined}
                  onClick={() => onOpenScene(scene.id)}
                >
                  {scene.title || "(untitled)"}
                </button>
              ))}
            </div>
          ))}
        </div>
      ))}
      {compendium.length > 0 && <div className="lorvane-sidebar-beat">compendium</div>}
      {compendium.map((e) => (
        <button key={`${e.kind}/${e.slug}`} type="button" className="lorvane-sidebar-scene" onClick={() => onOpenEntry(e.kind, e.slug)}>
          {e.name || e.slug} <span className="lorvane-muted">{KIND_SINGULAR[e.kind] ?? e.kind}</span>
        </button>
      ))}
    </aside>
  );
}
