// Per-scene activity figures the shell derives from the pomodoro groups, the
// scene files and the scene snapshot lists.

import type { SceneActivityRow } from "./stats";

export interface SceneActivityStats {
  pomodoros: number;
  words: number;
  docWords: number;
  lastActive: string | null;
  editDays: number;
  hasDoc: boolean;
}

// YYYY-MM-DD_HH-MM-SS → YYYY-MM-DDTHH:MM:SS (local, no zone).
export function snapshotStampToIso(stamp: string): string {
  const m = /^(\d{4}-\d{2}-\d{2})_(\d{2})-(\d{2})-(\d{2})$/.exec(stamp);
  return m ? `${m[1]}T${m[2]}:${m[3]}:${m[4]}` : stamp;
}

const later = (a: string | null, b: string | null) => (a === null ? b : b === null ? a : a > b ? a : b);

export function buildSceneStats(
  byScene: readonly SceneActivityRow[],
  sceneDocs: readonly { id: string; words: number }[],
  sceneSnapshots: Readonly<Record<string, readonly { timestamp: string }[]>>,
): Map<string, SceneActivityStats> {
  const newest = (id: string) => {
    const first = sceneSnapshots[id]?.[0];
    return first ? snapshotStampToIso(first.timestamp) : null;
  };
  const docs = new Map(sceneDocs.map((d) => [d.id, d.words]));
  const stats = new Map<string, SceneActivityStats>();
  for (const row of byScene) {
    stats.set(row.scene_id, {
      pomodoros: Number(row.pomodoros),
      words: Number(row.words),
      docWords: docs.get(row.scene_id) ?? 0,
      lastActive: later(row.last_active ?? null, newest(row.scene_id)),
      editDays: Number(row.edit_days),
      hasDoc: docs.has(row.scene_id),
    });
  }
  for (const [id, words] of docs) {
    if (!stats.has(id)) stats.set(id, { pomodoros: 0, words: 0, docWords: words, lastActive: newest(id), editDays: 0, hasDoc: true });
  }
  return stats;
}
