// Seeding and wiping demo activity, never on the default profile.

import { execute } from "./db";
import { getProfile } from "../shell/commands";

export const DEMO_REFUSED = "seed/wipe is disabled on the default profile";

async function refuseOnDefaultProfile(): Promise<void> {
  if ((await getProfile()) === "default") throw new Error(DEMO_REFUSED);
}

export async function wipeDemoTables(): Promise<void> {
  await refuseOnDefaultProfile();
  for (const table of ["pomodoros", "tasks", "sessions", "idle_gaps", "activity_samples"]) {
    await execute(`DELETE FROM ${table}`);
  }
}

export async function seedInsertSession(startedAt: string): Promise<number> {
  await refuseOnDefaultProfile();
  const r = await execute("INSERT INTO sessions (started_at, ended_at, active_seconds, idle_seconds) VALUES ($1, $1, 0, 0)", [startedAt]);
  return r.lastInsertId;
}

export interface SeedPomodoro {
  task_id: number | null;
  started_at: string;
  ended_at: string | null;
  completed: number | boolean;
  words_delta: number;
  active_seconds: number | null;
  idle_seconds: number | null;
  scene_id: string | null;
  activity: string | null;
  doc_type?: string | null;
  doc_name?: string | null;
  cluster_name?: string | null;
}

export async function seedInsertPomodoro(project: string, sessionId: number, row: SeedPomodoro): Promise<void> {
  await refuseOnDefaultProfile();
  await execute(
    `INSERT INTO pomodoros (session_id, task_id, started_at, ended_at, kind, completed, words_at_start, words_at_end,
                            active_seconds, idle_seconds, project, scene_id, activity, doc_type, doc_name, cluster_name)
     VALUES ($1, $2, $3, $4, 'work', $5, 0, $6, $7, $8, $9, $10, $11, $12, $13, $14)`,
    [
      sessionId,
      row.task_id,
      row.started_at,
      row.ended_at,
      row.completed ? 1 : 0,
      row.words_delta,
      row.active_seconds,
      row.idle_seconds,
      project,
      row.scene_id,
      row.activity,
      row.doc_type ?? null,
      row.doc_name ?? null,
      row.cluster_name ?? null,
    ],
  );
}

export interface SeedTask {
  text: string;
  created_at: string;
  completed_at: string | null;
  pomodoro_estimate: number | null;
  activity: string | null;
}

export async function seedInsertTask(project: string, row: SeedTask): Promise<number> {
  await refuseOnDefaultProfile();
  const done = row.completed_at ? 1 : 0;
  const r = await execute(
    `INSERT INTO tasks (text, done, status, surfaced_on, pomodoro_estimate, created_at, completed_at, activity, project)
     VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9)`,
    [row.text, done, done ? "done" : "open", row.created_at.slice(0, 10), row.pomodoro_estimate, row.created_at, row.completed_at, row.activity, project],
  );
  return r.lastInsertId;
}
