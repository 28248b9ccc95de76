// The day's intentions.

import { execute, select } from "./db";
import { nowIso, startOfTodayIso, today, yesterdayBounds } from "./clock";
import { WORDS_GAINED } from "./pomodoros";

export type TaskStatus = "open" | "done" | "closed";

export interface TaskRecord {
  id: number;
  text: string;
  done: boolean;
  status: TaskStatus;
  surfacedOn: string | null;
  pomodoroEstimate: number | null;
  pomodoroActual: number;
  createdAt: string;
  completedAt: string | null;
  closedAt: string | null;
  activity: string | null;
  flowMode: boolean;
  sceneId: string | null;
  compendiumKind: string | null;
  compendiumSlug: string | null;
}

export type TaskSurface =
  | { kind: "scene"; sceneId: string }
  | { kind: "compendium"; compendiumKind: string; compendiumSlug: string };

interface TaskRow {
  id: number;
  text: string;
  done: number;
  status: string | null;
  surfaced_on: string | null;
  pomodoro_estimate: number | null;
  pomodoro_actual: number | null;
  created_at: string;
  completed_at: string | null;
  closed_at: string | null;
  activity: string | null;
  flow_mode: number;
  scene_id: string | null;
  compendium_kind: string | null;
  compendium_slug: string | null;
}

function toTask(row: TaskRow): TaskRecord {
  return {
    id: Number(row.id),
    text: row.text,
    done: Number(row.done) === 1,
    status: (row.status ?? "open") as TaskStatus,
    surfacedOn: row.surfaced_on,
    pomodoroEstimate: row.pomodoro_estimate,
    pomodoroActual: Number(row.pomodoro_actual ?? 0),
    createdAt: row.created_at,
    completedAt: row.completed_at,
    closedAt: row.closed_at,
    activity: row.activity,
    flowMode: Number(row.flow_mode) === 1,
    sceneId: row.scene_id,
    compendiumKind: row.compendium_kind,
    compendiumSlug: row.compendium_slug,
  };
}

// Open tasks (carried ones included) and tasks done since local midnight.
export async function listTodayTasks(project: string): Promise<TaskRecord[]> {
  const rows = await select<TaskRow>(
    `SELECT t.id, t.text, t.done, t.status, t.surfaced_on, t.pomodoro_estimate,
            (SELECT COUNT(*) FROM pomodoros p WHERE p.task_id = t.id AND p.kind = 'work' AND p.completed = 1) AS pomodoro_actual,
            t.created_at, t.completed_at, t.closed_at, t.activity, t.flow_mode, t.scene_id, t.compendium_kind, t.compendium_slug
     FROM tasks t
     WHERE t.project = $1 AND (t.status = 'open' OR (t.status = 'done' AND t.completed_at >= $2))
     ORDER BY t.status ASC, t.surfaced_on ASC, t.created_at ASC`,
    [project, startOfTodayIso()],
  );
  return rows.map(toTask);
}

export async function addTask(
  project: string,
  text: string,
  pomodoroEstimate: number | null = null,
  activity: string | null = null,
  flowMode = false,
  surface: TaskSurface | null = null,
): Promise<TaskRecord> {
  const createdAt = nowIso();
  const surfacedOn = today();
  const sceneId = surface?.kind === "scene" ? surface.sceneId : null;
  const compendiumKind = surface?.kind === "compendium" ? surface.compendiumKind : null;
  const compendiumSlug = surface?.kind === "compendium" ? surface.compendiumSlug : null;
  const r = await execute(
    `INSERT INTO tasks (text, done, status, surfaced_on, pomodoro_estimate, created_at, project, activity, flow_mode,
                        scene_id, compendium_kind, compendium_slug)
     VALUES ($1, 0, 'open', $2, $3, $4, $5, $6, $7, $8, $9, $10)`,
    [text, surfacedOn, pomodoroEstimate, createdAt, project, activity, flowMode ? 1 : 0, sceneId, compendiumKind, compendiumSlug],
  );
  return {
    id: r.lastInsertId,
    text,
    done: false,
    status: "open",
    surfacedOn,
    pomodoroEstimate,
    pomodoroActual: 0,
    createdAt,
    completedAt: null,
    closedAt: null,
    activity,
    flowMode,
    sceneId,
    compendiumKind,
    compendiumSlug,
  };
}

// Resolves to the completed_at written, for the caller's record.
export async function setTaskDone(id: number, done: boolean): Promise<string | null> {
  if (done) {
    const completedAt = nowIso();
    await execute("UPDATE tasks SET done = 1, status = 'done', completed_at = $2 WHERE id = $1", [id, completedAt]);
    return completedAt;
  }
  await execute("UPDATE tasks SET done = 0, status = 'open', completed_at = NULL WHERE id = $1", [id]);
  return null;
}

export async function renameTask(id: number, text: string): Promise<void> {
  await execute("UPDATE tasks SET text = $2 WHERE id = $1", [id, text]);
}

export async function carryTaskToToday(id: number): Promise<void> {
  await execute("UPDATE tasks SET surfaced_on = $2 WHERE id = $1", [id, today()]);
}

export async function deleteTask(id: number): Promise<void> {
  await execute("DELETE FROM tasks WHERE id = $1", [id]);
}

export interface YesterdaySummary {
  dayKey: string | null;
  tasksDone: number;
  tasksClosed: number;
  pomodoros: number;
  words: number;
}

export async function yesterdaySummary(project: string): Promise<YesterdaySummary> {
  const { dayKey, startIso, endIso } = yesterdayBounds();
  const [tasks, work] = await Promise.all([
    select<{ done: number | null; closed: number | null }>(
      `SELECT
         (SELECT COUNT(*) FROM tasks WHERE project = $1 AND status = 'done' AND completed_at >= $2 AND completed_at < $3) AS done,
         (SELECT COUNT(*) FROM tasks WHERE project = $1 AND status = 'closed' AND closed_at >= $2 AND closed_at < $3) AS closed`,
      [project, startIso, endIso],
    ),
    select<{ n: number | null; words: number | null }>(
      `SELECT COUNT(*) AS n, SUM(${WORDS_GAINED}) AS words FROM pomodoros
       WHERE project = $1 AND kind = 'work' AND completed = 1 AND started_at >= $2 AND started_at < $3
         AND COALESCE(activity, 'freeform') <> 'other'`,
      [project, startIso, endIso],
    ),
  ]);
  const summary = {
    tasksDone: Number(tasks[0]?.done ?? 0),
    tasksClosed: Number(tasks[0]?.closed ?? 0),
    pomodoros: Number(work[0]?.n ?? 0),
    words: Number(work[0]?.words ?? 0),
  };
  const any = summary.tasksDone > 0 || summary.tasksClosed > 0 || summary.pomodoros > 0 || summary.words > 0;
  return { dayKey: any ? dayKey : null, ...summary };
}
