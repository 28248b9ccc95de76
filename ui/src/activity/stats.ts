// Figures for the Planner, Dashboard and Focus views.

import { select } from "./db";
import { WORDS_GAINED } from "./pomodoros";

export const ACTIVITY_KEYS = ["scene", "compendium", "outline", "doc", "cluster", "freeform", "other"] as const;
export type ActivityKey = (typeof ACTIVITY_KEYS)[number];

export interface RangeSummary {
  pomodoros: number;
  words: number;
  tasksCompleted: number;
  byActivity: Record<ActivityKey, number>;
}

const COMPLETED_WORK = "kind = 'work' AND completed = 1";

export async function rangeSummary(project: string, startIso: string, endIso: string): Promise<RangeSummary> {
  const [groups, tasks] = await Promise.all([
    select<{ activity: string; n: number; words: number | null }>(
      `SELECT COALESCE(activity, 'freeform') AS activity, COUNT(*) AS n, SUM(${WORDS_GAINED}) AS words FROM pomodoros
       WHERE project = $1 AND ${COMPLETED_WORK} AND started_at >= $2 AND started_at < $3
       GROUP BY COALESCE(activity, 'freeform')`,
      [project, startIso, endIso],
    ),
    select<{ n: number }>("SELECT COUNT(*) AS n FROM tasks WHERE project = $1 AND completed_at >= $2 AND completed_at < $3", [
      project,
      startIso,
      endIso,
    ]),
  ]);
  const byActivity = Object.fromEntries(ACTIVITY_KEYS.map((k) => [k, 0])) as Record<ActivityKey, number>;
  let pomodoros = 0;
  let words = 0;
  for (const g of groups) {
    pomodoros += Number(g.n);
    words += Number(g.words ?? 0);
    if ((ACTIVITY_KEYS as readonly string[]).includes(g.activity)) byActivity[g.activity as ActivityKey] = Number(g.n);
  }
  return { pomodoros, words, tasksCompleted: Number(tasks[0]?.n ?? 0), byActivity };
}

export async function outlinePomodorosTotal(project: string): Promise<{ count: number; lastActive: string | null }> {
  const rows = await select<{ n: number | null; last_active: string | null }>(
    `SELECT COUNT(*) AS n, MAX(started_at) AS last_active FROM pomodoros
     WHERE project = $1 AND ${COMPLETED_WORK} AND activity = 'outline'`,
    [project],
  );
  return { count: Number(rows[0]?.n ?? 0), lastActive: rows[0]?.last_active ?? null };
}

export interface SceneActivityRow {
  scene_id: string;
  pomodoros: number;
  words: number;
  last_active: string;
  edit_days: number;
}

export function pomodorosByScene(project: string): Promise<SceneActivityRow[]> {
  return select<SceneActivityRow>(
    `SELECT scene_id, COUNT(*) AS pomodoros, CAST(COALESCE(SUM(${WORDS_GAINED}), 0) AS INTEGER) AS words,
            MAX(started_at) AS last_active, COUNT(DISTINCT date(started_at, 'localtime')) AS edit_days
     FROM pomodoros WHERE project = $1 AND ${COMPLETED_WORK} AND scene_id IS NOT NULL
     GROUP BY scene_id`,
    [project],
  );
}

export function pomodorosByDay(sinceDay: string, project: string | null = null): Promise<{ day: string; count: number }[]> {
  return select(
    `SELECT date(started_at, 'localtime') AS day, COUNT(*) AS count FROM pomodoros
     WHERE ${COMPLETED_WORK} AND date(started_at, 'localtime') >= $1 AND ($2 IS NULL OR project = $2)
     GROUP BY day ORDER BY day`,
    [sinceDay, project],
  );
}

export function pomodorosByDayAndActivity(sinceDay: string, project: string): Promise<{ day: string; activity: string; count: number }[]> {
  return select(
    `SELECT date(started_at, 'localtime') AS day, COALESCE(activity, 'freeform') AS activity, COUNT(*) AS count
     FROM pomodoros WHERE ${COMPLETED_WORK} AND project = $2 AND date(started_at, 'localtime') >= $1
     GROUP BY day, COALESCE(activity, 'freeform') ORDER BY day`,
    [sinceDay, project],
  );
}

export interface EngagementRow {
  active_seconds: number | null;
  idle_seconds: number | null;
  activity: string | null;
}

export interface EngagementFigures {
  overallEfficiency: number;
  perPomodoro: { efficiency: number | null; activity: string | null }[];
  total: number;
}

// Rows newest first, as read; figures oldest first.
export function engagementFigures(rows: readonly EngagementRow[]): EngagementFigures {
  const perPomodoro = [...rows].reverse().map((row) => {
    const active = row.active_seconds;
    const idle = row.idle_seconds;
    const sum = (active ?? 0) + (idle ?? 0);
    const efficiency = (active !== null || idle !== null) && sum > 0 ? Math.round(((active ?? 0) / sum) * 100) : null;
    return { efficiency, activity: row.activity };
  });
  const known = perPomodoro.map((p) => p.efficiency).filter((e): e is number => e !== null);
  const overallEfficiency = known.length ? Math.round(known.reduce((a, b) => a + b, 0) / known.length) : 0;
  return { overallEfficiency, perPomodoro, total: rows.length };
}

export async function recentPomodoroStats(limit = 25, project: string | null = null): Promise<EngagementFigures> {
  const rows = await select<EngagementRow>(
    `SELECT active_seconds, idle_seconds, activity FROM pomodoros
     WHERE ${COMPLETED_WORK} AND ($2 IS NULL OR project = $2) ORDER BY started_at DESC LIMIT $1`,
    [limit, project],
  );
  return engagementFigures(rows);
}

// ---- resume and continue ----

export async function lastSceneForTask(taskId: number): Promise<{ project: string; sceneId: string } | null> {
  const rows = await select<{ project: string; scene_id: string }>(
    `SELECT project, scene_id FROM pomodoros
     WHERE task_id = $1 AND completed = 1 AND scene_id IS NOT NULL AND project IS NOT NULL
     ORDER BY ended_at DESC LIMIT 1`,
    [taskId],
  );
  const row = rows[0];
  return row ? { project: row.project, sceneId: row.scene_id } : null;
}

export async function lastDocForTask(taskId: number): Promise<{ project: string; docType: string; docName: string } | null> {
  const rows = await select<{ project: string; doc_type: string; doc_name: string }>(
    `SELECT project, doc_type, doc_name FROM pomodoros
     WHERE task_id = $1 AND completed = 1 AND doc_type IS NOT NULL AND doc_name IS NOT NULL AND project IS NOT NULL
     ORDER BY ended_at DESC LIMIT 1`,
    [taskId],
  );
  const row = rows[0];
  return row ? { project: row.project, docType: row.doc_type, docName: row.doc_name } : null;
}
