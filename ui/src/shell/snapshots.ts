// Snapshot commands. A surface is a scene (kind "scene", its id) or a
// compendium entry (its kind, its slug).

import { invoke } from "./request";
import { snapshotTimestamp } from "./localTime";

export { snapshotTimestamp, parseSnapshotTimestamp } from "./localTime";

export type SurfaceRef = { kind: "scene"; sceneId: string } | { kind: "compendium"; compendiumKind: string; slug: string };

export interface MarkCounts {
  strike: number;
  highlight: number;
  comment: number;
  note: number;
}

export interface SnapshotSummary {
  timestamp: string;
  label: string | null;
  wordCount: number;
  wordsAddedSinceLast: number;
  wordsDeletedSinceLast: number;
  markCounts: MarkCounts;
  totalMarks: number;
  lifetimeWordsAdded: number;
  lifetimeWordsDeleted: number;
  lifetimeMarksCreated: number;
  hasLifetimeCounters: boolean;
  activeSeconds: number;
}

export interface SnapshotSidecar {
  label: string | null;
  wordCount: number;
  charCount: number;
  wordsAddedSinceLast: number;
  wordsDeletedSinceLast: number;
  markCounts: MarkCounts;
}

export interface SaveSnapshotOptions {
  timestamp?: string;
  label?: string | null;
  activeSeconds?: number | null;
  zeroWordDelta?: boolean | null;
}

interface RawMarkCounts {
  strike?: number;
  highlight?: number;
  comment?: number;
  note?: number;
}

interface RawSummary {
  timestamp: string;
  label?: string | null;
  word_count?: number;
  words_added_since_last?: number;
  words_deleted_since_last?: number;
  mark_counts?: RawMarkCounts;
  total_marks?: number;
  lifetime_words_added?: number;
  lifetime_words_deleted?: number;
  lifetime_marks_created?: number;
  has_lifetime_counters?: boolean;
  active_seconds?: number;
}

interface RawSidecar {
  label?: string;
  word_count?: number;
  char_count?: number;
  words_added_since_last?: number;
  words_deleted_since_last?: number;
  mark_counts?: RawMarkCounts;
}

export function surfaceArgs(surface: SurfaceRef): { surfaceKind: string; surfaceId: string } {
  return surface.kind === "scene"
    ? { surfaceKind: "scene", surfaceId: surface.sceneId }
    : { surfaceKind: surface.compendiumKind, surfaceId: surface.slug };
}

const markCounts = (raw: RawMarkCounts | undefined): MarkCounts => ({
  strike: raw?.strike ?? 0,
  highlight: raw?.highlight ?? 0,
  comment: raw?.comment ?? 0,
  note: raw?.note ?? 0,
});

export function toSnapshotSummary(raw: RawSummary): SnapshotSummary {
  return {
    timestamp: raw.timestamp,
    label: raw.label ?? null,
    wordCount: raw.word_count ?? 0,
    wordsAddedSinceLast: raw.words_added_since_last ?? 0,
    wordsDeletedSinceLast: raw.words_deleted_since_last ?? 0,
    markCounts: markCounts(raw.mark_counts),
    totalMarks: raw.total_marks ?? 0,
    lifetimeWordsAdded: raw.lifetime_words_added ?? 0,
    lifetimeWordsDeleted: raw.lifetime_words_deleted ?? 0,
    lifetimeMarksCreated: raw.lifetime_marks_created ?? 0,
    hasLifetimeCounters: raw.has_lifetime_counters ?? false,
    activeSeconds: raw.active_seconds ?? 0,
  };
}

const mapLists = (raw: Record<string, RawSummary[]>): Record<string, SnapshotSummary[]> =>
  Object.fromEntries(Object.entries(raw).map(([key, list]) => [key, list.map(toSnapshotSummary)]));

export async function listSnapshots(project: string, surface: SurfaceRef): Promise<SnapshotSummary[]> {
  const raw = await invoke<RawSummary[]>("list_snapshots", { project, ...surfaceArgs(surface) });
  return raw.map(toSnapshotSummary);
}

// Scene id → summaries, newest first.
export async function listProjectSceneSnapshots(project: string): Promise<Record<string, SnapshotSummary[]>> {
  return mapLists(await invoke<Record<string, RawSummary[]>>("list_project_scene_snapshots", { project }));
}

// "kind/slug" → summaries, newest first.
export async function listProjectCompendiumSnapshots(project: string): Promise<Record<string, SnapshotSummary[]>> {
  return mapLists(await invoke<Record<string, RawSummary[]>>("list_project_compendium_snapshots", { project }));
}

export async function loadSnapshot(
  project: string,
  surface: SurfaceRef,
  timestamp: string,
): Promise<{ body: string; sidecar: SnapshotSidecar }> {
  const raw = await invoke<{ body: string; sidecar: RawSidecar }>("load_snapshot", { project, ...surfaceArgs(surface), timestamp });
  const s = raw.sidecar ?? {};
  return {
    body: raw.body,
    sidecar: {
      label: s.label ?? null,
      wordCount: s.word_count ?? 0,
      charCount: s.char_count ?? 0,
      wordsAddedSinceLast: s.words_added_since_last ?? 0,
      wordsDeletedSinceLast: s.words_deleted_since_last ?? 0,
      markCounts: markCounts(s.mark_counts),
    },
  };
}

// Resolves to the timestamp the snapshot was saved under.
export async function saveSnapshot(
  project: string,
  surface: SurfaceRef,
  body: string,
  options: SaveSnapshotOptions = {},
): Promise<string> {
  const timestamp = options.timestamp ?? snapshotTimestamp();
  const label = options.label?.trim() ? options.label.trim() : null;
  await invoke("save_snapshot", {
    project,
    ...surfaceArgs(surface),
    timestamp,
    body,
    label,
    activeSeconds: options.activeSeconds ?? null,
    zeroWordDelta: options.zeroWordDelta ?? null,
  });
  return timestamp;
}

export async function deleteSnapshot(project: string, surface: SurfaceRef, timestamp: string): Promise<void> {
  await invoke("delete_snapshot", { project, ...surfaceArgs(surface), timestamp });
}
