// The activity feed's three streams, paged by timestamp: pass the timestamp
// of the previous page's last row as `before` to get strictly older rows.

import { execute, select } from "./db";
import { nowIso } from "./clock";

export interface PomodoroLogRow {
  id: number;
  started_at: string;
  ended_at: string | null;
  completed: number;
  activity: string | null;
  scene_id: string | null;
  doc_type: string | null;
  doc_name: string | null;
  cluster_name: string | null;
  words_delta: number;
  task_text: string | null;
  task_id: number | null;
}

export interface TaskEventRow {
  id: number;
  text: string;
  activity: string | null;
  kind: "done" | "closed";
  ts: string;
}

export interface ImportEvent {
  filename: string;
  chapters: number;
  scenes: number;
  words: number;
}

export interface ImportEventRow extends ImportEvent {
  id: number;
  ts: string;
}

export function pomodoroLog(project: string, before: string | null = null, limit = 50): Promise<PomodoroLogRow[]> {
  return select<PomodoroLogRow>(
    `SELECT p.id, p.started_at, p.ended_at, p.completed, p.activity, p.scene_id, p.doc_type, p.doc_name, p.cluster_name,
            CAST(MAX(0, COALESCE(p.words_at_end, 0) - COALESCE(p.words_at_start, 0)) AS INTEGER) AS words_delta,
            t.text AS task_text, t.id AS task_id
     FROM pomodoros p LEFT JOIN tasks t ON t.id = p.task_id
     WHERE p.project = $1 AND p.kind = 'work' AND ($2 IS NULL OR p.started_at < $2)
     ORDER BY p.started_at DESC LIMIT $3`,
    [project, before, limit],
  );
}

export function taskEventLog(project: string, before: string | null = null, limit = 50): Promise<TaskEventRow[]> {
  return select<TaskEventRow>(
    `SELECT id, text, activity, kind, ts FROM (
       SELECT id, text, activity, 'done' AS kind, completed_at AS ts FROM tasks
         WHERE project = $1 AND completed_at IS NOT NULL
       UNION ALL
       SELECT id, text, activity, 'closed' AS kind, closed_at AS ts FROM tasks
         WHERE project = $1 AND status = 'closed' AND closed_at IS NOT NULL
     ) WHERE ($2 IS NULL OR ts < $2)
     ORDER BY ts DESC LIMIT $3`,
    [project, before, limit],
  );
}

export async function recordImportEvent(project: string, event: ImportEvent): Promise<void> {
  await execute("INSERT INTO import_events (project, ts, filename, chapters, scenes, words) VALUES ($1, $2, $3, $4, $5, $6)", [
    project,
    nowIso(),
    event.filename,
    event.chapters,
    event.scenes,
    event.words,
  ]);
}

export function importEventLog(project: string, before: string | null = null, limit = 50): Promise<ImportEventRow[]> {
  return select<ImportEventRow>(
    `SELECT id, ts, filename, chapters, scenes, words FROM import_events
     WHERE project = $1 AND ($2 IS NULL OR ts < $2) ORDER BY ts DESC LIMIT $3`,
    [project, before, limit],
  );
}
