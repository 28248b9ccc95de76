/*
 * Holds the fixed SQL texts of the activity database's migrations and hands them out as one
 * ordered list with versions 1 to 12, no gaps or repeats. Each text is a raw string literal, so
 * its exact bytes, leading comment lines and final newline included, are what sha256_digest hashes
 * and what gets compared with the checksum stored in each database. The initial schema also seeds
 * one draft, one cluster canvas and its nucleus node, all with id 1. The list is built once in a
 * function-local static and returned by reference.
 */
#include "db/migrations.h"

namespace lorvane::db {
namespace {

// Frozen texts: every byte below is part of a stored checksum.

constexpr const char* kInitialSchema =
    R"sql(-- Initial schema: sessions, tasks and pomodoros, plus the tables kept for
-- idle gaps, activity samples, drafts and cluster canvases.

CREATE TABLE sessions (
    id INTEGER PRIMARY KEY,
    started_at TEXT NOT NULL,
    ended_at TEXT,
    active_seconds INTEGER NOT NULL DEFAULT 0,
    idle_seconds INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE tasks (
    id INTEGER PRIMARY KEY,
    text TEXT NOT NULL,
    done INTEGER NOT NULL DEFAULT 0,
    pomodoro_estimate INTEGER,
    created_at TEXT NOT NULL,
    completed_at TEXT
);

CREATE TABLE pomodoros (
    id INTEGER PRIMARY KEY,
    session_id INTEGER NOT NULL,
    task_id INTEGER,
    started_at TEXT NOT NULL,
    ended_at TEXT,
    kind TEXT NOT NULL CHECK (kind IN ('work', 'break')),
    completed INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE idle_gaps (
    id INTEGER PRIMARY KEY,
    session_id INTEGER NOT NULL,
    started_at TEXT NOT NULL,
    ended_at TEXT NOT NULL,
    duration_seconds INTEGER NOT NULL,
    cause TEXT,
    cause_note TEXT
);

CREATE TABLE drafts (
    id INTEGER PRIMARY KEY,
    title TEXT,
    body TEXT NOT NULL DEFAULT '',
    updated_at TEXT NOT NULL
);

CREATE TABLE cluster_canvases (
    id INTEGER PRIMARY KEY,
    title TEXT,
    created_at TEXT NOT NULL,
    updated_at TEXT NOT NULL,
    last_opened_at TEXT NOT NULL
);

CREATE TABLE cluster_nodes (
    id INTEGER PRIMARY KEY,
    canvas_id INTEGER NOT NULL,
    text TEXT NOT NULL,
    x REAL NOT NULL,
    y REAL NOT NULL,
    parent_id INTEGER,
    is_nucleus INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE activity_samples (
    id INTEGER PRIMARY KEY,
    session_id INTEGER NOT NULL,
    taken_at TEXT NOT NULL,
    active_seconds_total INTEGER NOT NULL,
    idle_seconds_total INTEGER NOT NULL
);

CREATE INDEX idx_pomodoros_session ON pomodoros (session_id);
CREATE INDEX idx_pomodoros_task ON pomodoros (task_id);
CREATE INDEX idx_idle_gaps_session ON idle_gaps (session_id);
CREATE INDEX idx_activity_samples_session ON activity_samples (session_id);
CREATE INDEX idx_cluster_nodes_canvas ON cluster_nodes (canvas_id);
CREATE INDEX idx_tasks_done ON tasks (done);

-- Seed rows: one draft, one cluster canvas and its nucleus node.
INSERT INTO drafts (id, title, body, updated_at)
VALUES (1, 'The Vignette', '', '1970-01-01T00:00:00Z');

INSERT INTO cluster_canvases (id, title, created_at, updated_at, last_opened_at)
VALUES (1, 'cluster', '1970-01-01T00:00:00Z', '1970-01-01T00:00:00Z', '1970-01-01T00:00:00Z');

INSERT INTO cluster_nodes (id, canvas_id, text, x, y, parent_id, is_nucleus)
VALUES (1, 1, 'memory', 300, 220, NULL, 1);
)sql";

// Both columns are nullable, so intervals recorded before version 2 read NULL rather than a count
// of zero.
constexpr const char* kWordTracking =
    R"sql(-- Word counts of the open surfaces at the start and at the end of an interval.
ALTER TABLE pomodoros ADD COLUMN words_at_start INTEGER;
ALTER TABLE pomodoros ADD COLUMN words_at_end INTEGER;
)sql";

// Same pattern as version 2: rows from before version 3 keep NULL instead of a made-up zero.
constexpr const char* kActiveIdleSeconds =
    R"sql(-- Seconds counted as active and as idle during an interval.
ALTER TABLE pomodoros ADD COLUMN active_seconds INTEGER;
ALTER TABLE pomodoros ADD COLUMN idle_seconds INTEGER;
)sql";

// Three single-column indexes rather than one composite, so a filter on project, scene_id or
// activity alone can use an index.
constexpr const char* kPomodoroAttribution =
    R"sql(-- What an interval was spent on. All nullable: older rows and intervals
-- outside any project stay valid.
ALTER TABLE pomodoros ADD COLUMN project TEXT;
ALTER TABLE pomodoros ADD COLUMN scene_id TEXT;
ALTER TABLE pomodoros ADD COLUMN activity TEXT;

CREATE INDEX idx_pomodoros_project ON pomodoros (project);
CREATE INDEX idx_pomodoros_scene_id ON pomodoros (scene_id);
CREATE INDEX idx_pomodoros_activity ON pomodoros (activity);
)sql";

// NULL never equals a value in SQL, so a WHERE project = ? query skips these older rows, as the
// text's comment describes.
constexpr const char* kTaskProject =
    R"sql(-- Tasks belong to a project. Older rows have none and so appear in no
-- project's list.
ALTER TABLE tasks ADD COLUMN project TEXT;

CREATE INDEX idx_tasks_project ON tasks (project);
)sql";

// Nullable and, unlike the project column of version 5, left without an index.
constexpr const char* kTaskActivity = R"sql(-- Kind of work a task is about; NULL reads as freeform.
ALTER TABLE tasks ADD COLUMN activity TEXT;
)sql";

// Three more nullable TEXT columns on pomodoros, none of them indexed.
constexpr const char* kPomodoroDocAttribution =
    R"sql(-- Attribution of intervals spent on typed docs, compendium entries and
-- clusters.
ALTER TABLE pomodoros ADD COLUMN doc_type TEXT;
ALTER TABLE pomodoros ADD COLUMN doc_name TEXT;
ALTER TABLE pomodoros ADD COLUMN cluster_name TEXT;
)sql";

// Order matters inside this script: status arrives with DEFAULT 'open', so every existing row
// starts open, and the UPDATE then turns rows with done = 1 into 'done'. surfaced_on takes the
// first ten characters of created_at, the date part of an ISO 8601 timestamp. closed_at stays NULL
// for every existing row, done ones included, and the old done column is kept.
constexpr const char* kTaskLifecycle =
    R"sql(-- Task lifecycle: open, done or closed, and the day a task first joined the
-- today list.
ALTER TABLE tasks ADD COLUMN status TEXT NOT NULL DEFAULT 'open';
ALTER TABLE tasks ADD COLUMN surfaced_on TEXT;
ALTER TABLE tasks ADD COLUMN closed_at TEXT;

UPDATE tasks SET status = 'done' WHERE done = 1;

-- Existing tasks surface on the day they were created, so they do not all
-- show up as carried over on the day this migration runs.
UPDATE tasks SET surfaced_on = substr(created_at, 1, 10);

CREATE INDEX idx_tasks_status ON tasks (status);
CREATE INDEX idx_tasks_surfaced_on ON tasks (surfaced_on);
)sql";

// NOT NULL needs the DEFAULT for ALTER TABLE to add it to a table that already has rows; every
// existing task reads 0.
constexpr const char* kTaskFlowMode = R"sql(-- Tasks that opted into chained 30-minute intervals.
ALTER TABLE tasks ADD COLUMN flow_mode INTEGER NOT NULL DEFAULT 0;
)sql";

// This script adds no CHECK tying compendium_kind and compendium_slug together, so the
// both-or-neither rule is not enforced by the schema.
constexpr const char* kTaskSurfaceRef =
    R"sql(-- The surface a task is about: a scene, or a compendium entry by kind and
-- slug (both set or both NULL).
ALTER TABLE tasks ADD COLUMN scene_id TEXT;
ALTER TABLE tasks ADD COLUMN compendium_kind TEXT;
ALTER TABLE tasks ADD COLUMN compendium_slug TEXT;
)sql";

// The CHECK admits NULL so break rows pass; the UPDATE backfills 'pom_break' on work rows only,
// kind having been limited to 'work' or 'break' since the initial schema.
constexpr const char* kPomodoroMode =
    R"sql(-- Session mode of an interval. Work rows recorded before modes existed ran
-- as pomodoro and break; break rows keep a NULL mode.
ALTER TABLE pomodoros ADD COLUMN mode TEXT CHECK (mode IS NULL OR mode IN ('pom_break', 'flow', 'open_ended'));

UPDATE pomodoros SET mode = 'pom_break' WHERE kind = 'work' AND mode IS NULL;
)sql";

// AUTOINCREMENT, unlike the plain INTEGER PRIMARY KEY of every other table, makes SQLite hand out
// ids above any it has used, even after the newest rows are deleted. The index matches the feed's
// newest-first read per project.
constexpr const char* kImportEvents =
    R"sql(-- One row per successful .docx import, for the activity feed. AUTOINCREMENT
-- keeps ids of deleted rows from coming back.
CREATE TABLE import_events (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    project TEXT NOT NULL,
    ts TEXT NOT NULL,
    filename TEXT NOT NULL,
    chapters INTEGER NOT NULL,
    scenes INTEGER NOT NULL,
    words INTEGER NOT NULL
);

-- The feed reads a project's events newest first, paged by timestamp.
CREATE INDEX idx_import_events_project_ts ON import_events (project, ts DESC);
)sql";

}  // namespace

const std::vector<Migration>& activity_migrations() {
  // Initialised once, on the first call, by the rules for function-local statics. Only the sql
  // text is hashed; descriptions are written into new bookkeeping rows but never compared, so
  // changing one fails no existing database. A new migration is appended with the next version,
  // never made by editing a text above.
  static const std::vector<Migration> kMigrations = {
      {1, "initial schema", kInitialSchema},
      {2, "add word tracking to pomodoros", kWordTracking},
      {3, "add active/idle seconds per pomodoro", kActiveIdleSeconds},
      {4, "add project / scene_id / activity to pomodoros", kPomodoroAttribution},
      {5, "add project to tasks", kTaskProject},
      {6, "add activity to tasks", kTaskActivity},
      {7, "add doc_type / doc_name / cluster_name to pomodoros", kPomodoroDocAttribution},
      {8, "task lifecycle: status, surfaced_on, closed_at", kTaskLifecycle},
      {9, "tasks: flow_mode (opt-in 30-min auto-chain pomodoros)", kTaskFlowMode},
      {10, "tasks: surface_ref (scene_id + compendium kind/slug)", kTaskSurfaceRef},
      {11, "pomodoros: mode (pom_break / flow / open_ended)", kPomodoroMode},
      {12, "import_events: one row per successful .docx import", kImportEvents},
  };
  // The reference points at the static, so it stays valid for the rest of the program.
  return kMigrations;
}

}  // namespace lorvane::db
