// Work intervals of the Focus timer.

import { execute, select } from "./db";
import { nowIso } from "./clock";

export type SessionMode = "pom_break" | "flow" | "open_ended";
export type Activity = "scene" | "doc" | "compendium" | "outline" | "cluster" | "freeform" | "other";

export interface Attribution {
  project: string | null;
  sceneId: string | null;
  activity: string | null;
  docType?: string | null;
  docName?: string | null;
  clusterName?: string | null;
}

export interface OrphanPomodoro {
  id: number;
  started_at: string;
  task_id: number | null;
  words_at_start: number | null;
  active_seconds: number | null;
  idle_seconds: number | null;
  mode: SessionMode | null;
}

// A positive word change of one interval, missing counts read as 0.
export const WORDS_GAINED = "MAX(0, COALESCE(words_at_end, 0) - COALESCE(words_at_start, 0))";

export async function startWorkPomodoro(
  sessionId: number,
  wordsAtStart: number | null,
  taskId: number | null,
  mode: SessionMode = "pom_break",
): Promise<number> {
  const r = await execute(
    "INSERT INTO pomodoros (session_id, task_id, started_at, kind, completed, words_at_start, mode) VALUES ($1, $2, $3, 'work', 0, $4, $5)",
    [sessionId, taskId, nowIso(), wordsAtStart, mode],
  );
  return r.lastInsertId;
}

export async function endWorkPomodoro(
  id: number,
  wordsAtEnd: number | null,
  activeSeconds: number,
  idleSeconds: number,
  completed: boolean,
  attribution?: Attribution | null,
): Promise<void> {
  await execute(
    `UPDATE pomodoros SET ended_at = $2, words_at_end = $3, active_seconds = $4, idle_seconds = $5, completed = $6,
       project = $7, scene_id = $8, activity = $9, doc_type = $10, doc_name = $11, cluster_name = $12
     WHERE id = $1`,
    [
      id,
      nowIso(),
      wordsAtEnd,
      activeSeconds,
      idleSeconds,
      completed ? 1 : 0,
      attribution?.project ?? null,
      attribution?.sceneId ?? null,
      attribution?.activity ?? null,
      attribution?.docType ?? null,
      attribution?.docName ?? null,
      attribution?.clusterName ?? null,
    ],
  );
}

export async function updatePomodoroCounters(id: number, activeSeconds: number, idleSeconds: number): Promise<void> {
  await execute("UPDATE pomodoros SET active_seconds = $2, idle_seconds = $3 WHERE id = $1", [id, activeSeconds, idleSeconds]);
}

export async function findOrphanWorkPomodoro(): Promise<OrphanPomodoro | null> {
  const rows = await select<OrphanPomodoro>(
    `SELECT id, started_at, task_id, words_at_start, active_seconds, idle_seconds, mode FROM pomodoros
     WHERE kind = 'work' AND ended_at IS NULL ORDER BY started_at DESC LIMIT 1`,
  );
  return rows[0] ?? null;
}

// Closes every open interval at least `seconds` old as ended `seconds` after
// its start (SQLite's date arithmetic writes YYYY-MM-DD HH:MM:SS).
export async function sweepStaleOrphans(seconds: number): Promise<void> {
  await execute(
    `UPDATE pomodoros SET ended_at = datetime(started_at, '+' || $1 || ' seconds'), completed = 0
     WHERE kind = 'work' AND ended_at IS NULL AND (julianday('now') - julianday(started_at)) * 86400 >= $1`,
    [seconds],
  );
}

export async function markPomodoroPartial(id: number, endedAt: string): Promise<void> {
  await execute("UPDATE pomodoros SET ended_at = $2, completed = 0 WHERE id = $1", [id, endedAt]);
}

export async function countTodayCompletedPomodoros(project?: string | null): Promise<number> {
  if (!project) return 0;
  const rows = await select<{ n: number }>(
    `SELECT COUNT(*) AS n FROM pomodoros WHERE kind = 'work' AND completed = 1 AND project = $1
       AND date(started_at, 'localtime') = date('now', 'localtime')`,
    [project],
  );
  return Number(rows[0]?.n ?? 0);
}
