// One typed wrapper per Host command. Arguments go out with camel-case keys,
// records come back with snake-case keys and are mapped to camel case here,
// before anyone else sees them. Wrappers never catch: each caller logs its
// own failure and falls back.

import { invoke } from "./request";
import { archiveSuffix } from "./localTime";

export interface StorageInfo {
  path: string;
  projectsPath: string;
  isCustom: boolean;
}

export interface DocBody {
  docType: string;
  name: string;
  body: string;
}

export interface CompendiumSummary {
  kind: string;
  slug: string;
  name: string;
  tagline: string;
}

export interface SceneBody {
  id: string;
  body: string;
}

export interface SceneDocInfo {
  id: string;
  words: number;
}

export interface ExportManifest {
  scenes: { scene_id: string; wbs: string; title: string }[];
  compendium: { kind: string; slug: string; name: string }[];
}

export interface ExportResult {
  dest: string;
  scenes: number;
  entries: number;
}

interface RawStorageInfo {
  path: string;
  projects_path: string;
  is_custom: boolean;
}

const storageInfo = (raw: RawStorageInfo): StorageInfo => ({
  path: raw.path,
  projectsPath: raw.projects_path,
  isCustom: raw.is_custom,
});

// ---- projects ----

export const listProjects = () => invoke<string[]>("list_projects", {});

export async function createProject(name: string, outlineYaml: string): Promise<void> {
  await invoke("create_project", { name, outlineYaml });
}

// The bare Host command; `deleteProject` of the activity module also removes
// the project's activity rows first and is what the UI calls.
export async function deleteProjectFiles(name: string): Promise<void> {
  await invoke("delete_project", { name });
}

export const archiveProject = (name: string, toDesktop: boolean, suffix: string = archiveSuffix()) =>
  invoke<string>("archive_project", { name, toDesktop, suffix });

export async function wipeDemoFiles(): Promise<void> {
  await invoke("wipe_demo_files", {});
}

export async function exportProjectFolder(project: string, destDir: string, manifest: ExportManifest): Promise<ExportResult> {
  const raw = await invoke<{ scenes_written: number; compendium_written: number; dest: string }>("export_project_folder", {
    project,
    destDir,
    manifest,
  });
  return { dest: raw.dest, scenes: raw.scenes_written, entries: raw.compendium_written };
}

export async function saveBytes(path: string, data: Uint8Array | readonly number[]): Promise<void> {
  await invoke("save_bytes", { path, data: Array.from(data) });
}

// ---- outline and templates ----

export const loadOutline = (project: string) => invoke<string>("load_outline", { project });

export async function saveOutline(project: string, outlineYaml: string): Promise<void> {
  await invoke("save_outline", { project, outlineYaml });
}

export const listTemplates = () => invoke<string[]>("list_templates", {});
export const loadTemplate = (name: string) => invoke<string>("load_template", { name });

// ---- scenes ----

export const loadScene = (project: string, sceneId: string) => invoke<string>("load_scene", { project, sceneId });

export async function saveScene(project: string, sceneId: string, body: string): Promise<void> {
  await invoke("save_scene", { project, sceneId, body });
}

export const listSceneDocs = (project: string) => invoke<SceneDocInfo[]>("list_scene_docs", { project });
export const loadAllScenes = (project: string) => invoke<SceneBody[]>("load_all_scenes", { project });

// ---- typed docs ----

export const loadDoc = (project: string, docType: string, name: string) => invoke<string>("load_doc", { project, docType, name });

export async function saveDoc(project: string, docType: string, name: string, body: string): Promise<void> {
  await invoke("save_doc", { project, docType, name, body });
}

export async function loadAllDocs(project: string): Promise<DocBody[]> {
  const raw = await invoke<{ doc_type: string; name: string; body: string }[]>("load_all_docs", { project });
  return raw.map((d) => ({ docType: d.doc_type, name: d.name, body: d.body }));
}

// ---- compendium ----

export const listCompendium = (project: string) => invoke<CompendiumSummary[]>("list_compendium", { project });

export const loadCompendium = (project: string, kind: string, slug: string) =>
  invoke<string>("load_compendium", { project, kind, slug });

export async function saveCompendium(project: string, kind: string, slug: string, body: string): Promise<void> {
  await invoke("save_compendium", { project, kind, slug, body });
}

export async function deleteCompendium(project: string, kind: string, slug: string): Promise<void> {
  await invoke("delete_compendium", { project, kind, slug });
}

// ---- storage, profile, database address ----

export const getStoragePath = async () => storageInfo(await invoke<RawStorageInfo>("get_storage_path", {}));

export const setStoragePath = async (newPath: string | null) =>
  storageInfo(await invoke<RawStorageInfo>("set_storage_path", { newPath }));

export async function openStorageFolder(): Promise<void> {
  await invoke("open_storage_folder", {});
}

export const getProfile = () => invoke<string>("get_profile", {});
export const dbUrl = () => invoke<string>("db_url", {});
