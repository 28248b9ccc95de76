// Every value the UI remembers between launches, with its default and the
// validation applied on read. Values are validated when read, never when
// written, so a value this version does not know (written by a newer one, or
// retired) reads as the default without being rewritten.

import { readStored, removeStored, writeStored } from "./storage";
import { DOC_TYPES, type DocType } from "./docTypes";

export const KEYS = {
  theme: "lorvane.theme",
  welcomeSeen: "lorvane.welcomeSeen",
  walkthroughStep: "lorvane.walkthrough.step",
  walkthroughDismissed: "lorvane.walkthrough.dismissed",
  settingsTab: "lorvane.settings.tab",
  activeProject: "lorvane.outliner.activeProject",
  editorSubTab: "lorvane.editor.subTab",
  focusMode: "lorvane.editor.focusMode",
  sidebarHidden: "lorvane.editor.sidebarHidden",
  docType: "lorvane.editor.type",
  docName: "lorvane.editor.name",
  font: "lorvane.editor.font",
  zoom: "lorvane.editor.zoom",
  width: "lorvane.editor.width",
  draftingStyle: "lorvane.editor.draftingStyle",
  updateDismissedPrefix: "lorvane.update.dismissed.",
  sessionMode: "lorvane.sessionMode",
  plannerSubTabPrefix: "lorvane.outliner.subTab.",
  cardsSize: "lorvane.outliner.cards.size",
  levelFilter: "lorvane.outliner.levelFilter",
  gridCollapsed: "lorvane.outline.grid.collapsed",
  railTab: "lorvane.editor.rail.tab",
  railOpen: "lorvane.editor.rail.open",
  fileManagerCollapsed: "lorvane.editor.fileManager.collapsed",
  sidebarTabPrefix: "lorvane.editor.fileManager.sidebarTab.",
  dashboardSubTab: "lorvane.dashboard.subTab",
} as const;

// Not a stored key: the window event that tells the walkthrough card to come back.
export const HINT_RESET_EVENT = "lorvane.hint.reset";

// ---- generic readers ----

function raw(key: string): string | null {
  const read = readStored(key);
  return read.ok ? read.value : null;
}

// One of a fixed list; retired values map to their successors.
export function readChoice<T extends string>(
  key: string,
  values: readonly T[],
  fallback: T,
  retired: Readonly<Record<string, T>> = {},
): T {
  const value = raw(key);
  if (value === null) return fallback;
  if ((values as readonly string[]).includes(value)) return value as T;
  return Object.prototype.hasOwnProperty.call(retired, value) ? retired[value]! : fallback;
}

export function readFlag(key: string): boolean {
  return raw(key) === "1";
}

export function writeFlag(key: string, on: boolean): void {
  writeStored(key, on ? "1" : "0");
}

function readJson<T>(key: string, accept: (v: unknown) => T | undefined, fallback: T): T {
  const value = raw(key);
  if (value === null) return fallback;
  try {
    return accept(JSON.parse(value)) ?? fallback;
  } catch {
    return fallback;
  }
}

// ---- this shell's keys ----

export function readThemeName(): string {
  return raw(KEYS.theme) ?? "lorvane";
}

// These two read as "already seen" when the storage cannot be read: a
// storage that never remembers would otherwise show the welcome dialog and
// the walkthrough on every launch.
export function readWelcomeSeen(): boolean {
  const read = readStored(KEYS.welcomeSeen);
  return read.ok ? read.value === "1" : true;
}

export function readWalkthroughDismissed(): boolean {
  const read = readStored(KEYS.walkthroughDismissed);
  return read.ok ? read.value === "1" : true;
}

export function readWalkthroughStep(): number {
  const value = raw(KEYS.walkthroughStep)?.trim() ?? "";
  return /^\d+$/.test(value) ? Number(value) : 0;
}

export const SETTINGS_TABS = ["project", "story", "theme", "editor"] as const;
export type SettingsTab = (typeof SETTINGS_TABS)[number];
export const readSettingsTab = () =>
  readChoice<SettingsTab>(KEYS.settingsTab, SETTINGS_TABS, "project", { export: "project", storage: "project", book: "story" });

export function readActiveProject(): string | null {
  const value = raw(KEYS.activeProject);
  return value ? value : null;
}

export function writeActiveProject(name: string | null): void {
  if (name) writeStored(KEYS.activeProject, name);
  else removeStored(KEYS.activeProject);
}

export const EDITOR_SUB_TABS = ["write", "manuscript"] as const;
export type EditorSubTab = (typeof EDITOR_SUB_TABS)[number];
export const readEditorSubTab = () => readChoice<EditorSubTab>(KEYS.editorSubTab, EDITOR_SUB_TABS, "write", { read: "manuscript" });

export const readDocType = () => readChoice<DocType>(KEYS.docType, DOC_TYPES, "freewrite");

export function readDocName(): string | null {
  return raw(KEYS.docName) || null;
}

export function writeDocName(name: string | null): void {
  if (name) writeStored(KEYS.docName, name);
  else removeStored(KEYS.docName);
}

export const SESSION_MODES = ["pom_break", "flow", "open_ended"] as const;
export type SessionMode = (typeof SESSION_MODES)[number];
export const readSessionMode = () => readChoice<SessionMode>(KEYS.sessionMode, SESSION_MODES, "pom_break");

export function isUpdateDismissed(version: string): boolean {
  return raw(KEYS.updateDismissedPrefix + version) === "1";
}

export function dismissUpdate(version: string): void {
  writeStored(KEYS.updateDismissedPrefix + version, "1");
}

// ---- keys of the views, read here so that every default lives in one place ----

export const PLANNER_SUB_TABS = ["grid", "cards", "progress"] as const;
export type PlannerSubTab = (typeof PLANNER_SUB_TABS)[number];
export const readPlannerSubTab = (project: string | null) =>
  project === null ? "grid" : readChoice<PlannerSubTab>(KEYS.plannerSubTabPrefix + project, PLANNER_SUB_TABS, "grid");

export const CARD_SIZES = ["compact", "standard", "large"] as const;
export const readCardsSize = () => readChoice(KEYS.cardsSize, CARD_SIZES, "standard");

export interface LevelFilter {
  beat: boolean;
  chapter: boolean;
  scene: boolean;
}
const ALL_LEVELS: LevelFilter = { beat: true, chapter: true, scene: true };

// An all-false filter would hide the whole grid with no way to tell why.
export const readLevelFilter = (): LevelFilter =>
  readJson(
    KEYS.levelFilter,
    (v) => {
      if (typeof v !== "object" || v === null) return undefined;
      const { beat, chapter, scene } = v as Record<string, unknown>;
      if (typeof beat !== "boolean" || typeof chapter !== "boolean" || typeof scene !== "boolean") return undefined;
      return beat || chapter || scene ? { beat, chapter, scene } : undefined;
    },
    ALL_LEVELS,
  );

const stringList = (v: unknown) => (Array.isArray(v) && v.every((s) => typeof s === "string") ? (v as string[]) : undefined);
export const readGridCollapsed = () => readJson(KEYS.gridCollapsed, stringList, []);
export const readFileManagerCollapsed = () => readJson(KEYS.fileManagerCollapsed, stringList, []);

export const RAIL_TABS = ["headings", "marks"] as const;
export const readRailTab = () => readChoice(KEYS.railTab, RAIL_TABS, "headings", { comments: "marks" });
export const readRailOpen = () => readFlag(KEYS.railOpen);

export const SIDEBAR_TABS = ["scenes", "compendium", "marks", "snapshots"] as const;
export const readSidebarTab = (project: string) => readChoice(KEYS.sidebarTabPrefix + project, SIDEBAR_TABS, "scenes");

// The one key whose stored value is used as it stands when not empty.
export function readDashboardSubTab(): string {
  return raw(KEYS.dashboardSubTab) || "overview";
}
