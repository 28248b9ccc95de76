// Every activity operation against the real database, migrations and SQL
// bridge of `lorvane --serve-stdio`.

import { afterAll, beforeAll, beforeEach, describe, expect, test } from "vitest";
import { setTransport } from "../src/shell/request";
import { forgetDbForTests, execute, select } from "../src/activity/db";
import * as activity from "../src/activity";
import { forgetSessionForTests } from "../src/activity/sessions";
import { startHost, type StdioHost } from "./support/stdioHost";

let host: StdioHost;

beforeAll(async () => {
  host = startHost();
  setTransport(host);
});

afterAll(async () => {
  await host.stop();
  forgetDbForTests();
});

beforeEach(async () => {
  for (const table of ["tasks", "pomodoros", "sessions", "import_events"]) await execute(`DELETE FROM ${table}`);
});

const P = "Novel";
const iso = (ms: number) => new Date(ms).toISOString();
const secondsAgo = (s: number) => iso(Date.now() - s * 1000);
const localMidnight = (days: number) => {
  const n = new Date();
  return new Date(n.getFullYear(), n.getMonth(), n.getDate() + days).getTime();
};

async function insertPomodoro(row: {
  startedAt: string;
  project?: string | null;
  completed?: number;
  kind?: string;
  activity?: string | null;
  wordsAtStart?: number | null;
  wordsAtEnd?: number | null;
  taskId?: number | null;
  sceneId?: string | null;
  endedAt?: string | null;
  active?: number | null;
  idle?: number | null;
}): Promise<number> {
  const r = await execute(
    `INSERT INTO pomodoros (session_id, task_id, started_at, ended_at, kind, completed, words_at_start, words_at_end,
       project, activity, scene_id, active_seconds, idle_seconds, mode)
     VALUES (1, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, 'pom_break')`,
    [
      row.taskId ?? null,
      row.startedAt,
      row.endedAt === undefined ? row.startedAt : row.endedAt,
      row.kind ?? "work",
      row.completed ?? 1,
      row.wordsAtStart ?? 0,
      row.wordsAtEnd ?? 0,
      row.project === undefined ? P : row.project,
      row.activity === undefined ? "scene" : row.activity,
      row.sceneId ?? null,
      row.active ?? null,
      row.idle ?? null,
    ],
  );
  return r.lastInsertId;
}

describe("sessions and work intervals", () => {
  test("one session per run, and an interval from start to attributed end", async () => {
    forgetSessionForTests();
    const [a, b] = await Promise.all([activity.getOrStartSession(), activity.getOrStartSession()]);
    expect(a).toBe(b);
    await activity.updateSessionTotals(a, 30, 4);
    expect(await select("SELECT active_seconds, idle_seconds, ended_at FROM sessions")).toEqual([
      { active_seconds: 30, idle_seconds: 4, ended_at: null },
    ]);

    const id = await activity.startWorkPomodoro(a, 100, null);
    expect(await activity.findOrphanWorkPomodoro()).toMatchObject({ id, task_id: null, words_at_start: 100, mode: "pom_break" });
    await activity.updatePomodoroCounters(id, 60, 5);
    await activity.endWorkPomodoro(id, 180, 1400, 100, true, { project: P, sceneId: "s1", activity: "scene" });
    expect(await activity.findOrphanWorkPomodoro()).toBeNull();
    const [row] = await select<Record<string, unknown>>("SELECT * FROM pomodoros WHERE id = $1", [id]);
    expect(row).toMatchObject({ completed: 1, words_at_end: 180, project: P, scene_id: "s1", doc_type: null, cluster_name: null });
    expect(await activity.countTodayCompletedPomodoros(P)).toBe(1);
    expect(await activity.countTodayCompletedPomodoros("Other")).toBe(0);
  });

  test("the stale-orphan sweep closes at 1,500 seconds, not at 1,499", async () => {
    const young = await insertPomodoro({ startedAt: secondsAgo(1499), endedAt: null, completed: 0, project: null });
    const startedOld = secondsAgo(1500);
    const old = await insertPomodoro({ startedAt: startedOld, endedAt: null, completed: 0, project: null });
    await activity.sweepStaleOrphans(1500);
    const rows = await select<{ id: number; ended_at: string | null; completed: number }>(
      "SELECT id, ended_at, completed FROM pomodoros ORDER BY id",
    );
    expect(rows.find((r) => r.id === young)!.ended_at).toBeNull();
    const expected = new Date(Date.parse(startedOld) + 1_500_000).toISOString().slice(0, 19).replace("T", " ");
    expect(rows.find((r) => r.id === old)).toEqual({ id: old, ended_at: expected, completed: 0 });
    await activity.markPomodoroPartial(young, "2025-01-01T00:00:00.000Z");
    expect(await activity.findOrphanWorkPomodoro()).toBeNull();
  });
});

describe("tasks", () => {
  test("today's list carries yesterday's open tasks, keeps today's done ones and orders them", async () => {
    const yesterday = localMidnight(-1);
    const insert = (text: string, status: string, surfaced: string, created: number, completed: number | null) =>
      execute(
        `INSERT INTO tasks (text, done, status, surfaced_on, created_at, completed_at, project)
         VALUES ($1, $2, $3, $4, $5, $6, $7)`,
        [text, status === "done" ? 1 : 0, status, surfaced, iso(created), completed === null ? null : iso(completed), P],
      );
    await insert("carried", "open", "2000-01-01", yesterday + 3_600_000, null);
    await insert("done yesterday", "done", "2000-01-01", yesterday, localMidnight(0) - 1000);
    await insert("done just after midnight", "done", "2000-01-02", yesterday, localMidnight(0) + 1000);
    await insert("closed", "closed", "2000-01-01", yesterday, null);
    const fresh = await activity.addTask(P, "today", null, "scene", false, { kind: "scene", sceneId: "abc" });
    await insert("other project", "open", "2000-01-01", yesterday, null).then(() =>
      execute("UPDATE tasks SET project = 'Else' WHERE text = 'other project'"),
    );
    const id = await insertPomodoro({ startedAt: secondsAgo(60), taskId: fresh.id });
    expect(id).toBeGreaterThan(0);

    const list = await activity.listTodayTasks(P);
    expect(list.map((t) => t.text)).toEqual(["done just after midnight", "carried", "today"]);
    const today = list[2]!;
    expect(today).toEqual({ ...fresh, pomodoroActual: 1 });
    expect(today).toMatchObject({ status: "open", done: false, flowMode: false, sceneId: "abc", compendiumKind: null });
  });

  test("done, undone, renamed, carried and deleted", async () => {
    const t = await activity.addTask(P, "write", 2, null, true, { kind: "compendium", compendiumKind: "places", compendiumSlug: "harbour" });
    const completedAt = await activity.setTaskDone(t.id, true);
    expect(completedAt).toMatch(/^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/);
    expect((await activity.taskEventLog(P)).map((e) => [e.kind, e.ts])).toEqual([["done", completedAt]]);
    expect(await activity.setTaskDone(t.id, false)).toBeNull();
    expect(await activity.taskEventLog(P)).toEqual([]);
    await activity.renameTask(t.id, "rewrite");
    await execute("UPDATE tasks SET surfaced_on = '2000-01-01' WHERE id = $1", [t.id]);
    await activity.carryTaskToToday(t.id);
    const [row] = await activity.listTodayTasks(P);
    expect(row).toMatchObject({ text: "rewrite", flowMode: true, pomodoroEstimate: 2, compendiumSlug: "harbour", completedAt: null });
    expect(row!.surfacedOn).toBe(t.surfacedOn);

    await insertPomodoro({ startedAt: secondsAgo(30), taskId: t.id, wordsAtStart: 0, wordsAtEnd: 10 });
    await activity.deleteTask(t.id);
    const [log] = await activity.pomodoroLog(P);
    expect(log).toMatchObject({ task_id: null, task_text: null, words_delta: 10 });
    expect((await activity.rangeSummary(P, secondsAgo(3600), secondsAgo(-60))).pomodoros).toBe(1);
  });

  test("yesterday's summary counts its bounds and leaves out other intervals", async () => {
    const noon = localMidnight(-1) + 12 * 3_600_000;
    await insertPomodoro({ startedAt: iso(noon), activity: "other", wordsAtStart: 0, wordsAtEnd: 50 });
    expect(await activity.yesterdaySummary(P)).toEqual({ dayKey: null, tasksDone: 0, tasksClosed: 0, pomodoros: 0, words: 0 });
    expect((await activity.rangeSummary(P, iso(localMidnight(-1)), iso(localMidnight(0)))).byActivity.other).toBe(1);

    await insertPomodoro({ startedAt: iso(noon), activity: null, wordsAtStart: 90, wordsAtEnd: 40 });
    await insertPomodoro({ startedAt: iso(noon), activity: "scene", wordsAtStart: 10, wordsAtEnd: 35 });
    await insertPomodoro({ startedAt: iso(localMidnight(0)), activity: "scene", wordsAtStart: 0, wordsAtEnd: 99 });
    await execute(
      `INSERT INTO tasks (text, done, status, created_at, completed_at, closed_at, project) VALUES
         ('a', 1, 'done', $1, $1, NULL, $2), ('b', 0, 'closed', $1, NULL, $1, $2)`,
      [iso(noon), P],
    );
    const d = new Date(localMidnight(-1));
    const dayKey = `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
    expect(await activity.yesterdaySummary(P)).toEqual({ dayKey, tasksDone: 1, tasksClosed: 1, pomodoros: 2, words: 25 });
  });
});

describe("history and statistics", () => {
  test("the three streams page by timestamp, newest first", async () => {
    const base = Date.parse("2025-03-01T10:00:00.000Z");
    for (let i = 0; i < 5; i++) await insertPomodoro({ startedAt: iso(base + i * 60_000), completed: i % 2 });
    await insertPomodoro({ startedAt: iso(base), kind: "break" });
    const first = await activity.pomodoroLog(P, null, 2);
    expect(first.map((r) => r.started_at)).toEqual([iso(base + 240_000), iso(base + 180_000)]);
    const second = await activity.pomodoroLog(P, first[1]!.started_at, 2);
    expect(second.map((r) => r.started_at)).toEqual([iso(base + 120_000), iso(base + 60_000)]);
    const last = await activity.pomodoroLog(P, second[1]!.started_at, 2);
    expect(last.map((r) => [r.started_at, r.completed])).toEqual([[iso(base), 0]]);

    for (const [i, name] of ["a.docx", "b.docx", "c.docx"].entries()) {
      await activity.recordImportEvent(P, { filename: name, chapters: i, scenes: 2 * i, words: 100 * i });
      await new Promise((r) => setTimeout(r, 3));
    }
    const imports = await activity.importEventLog(P, null, 2);
    expect(imports.map((e) => e.filename)).toEqual(["c.docx", "b.docx"]);
    expect((await activity.importEventLog(P, imports[1]!.ts)).map((e) => [e.filename, e.chapters, e.scenes, e.words])).toEqual([
      ["a.docx", 0, 0, 0],
    ]);
    expect(await activity.importEventLog("Other")).toEqual([]);
  });

  test("per-scene, per-day, outline and engagement figures", async () => {
    const t1 = "2025-03-01T10:00:00.000Z";
    const t2 = "2025-03-03T10:00:00.000Z";
    await insertPomodoro({ startedAt: t1, sceneId: "s1", wordsAtStart: 0, wordsAtEnd: 100, active: 50, idle: 50 });
    await insertPomodoro({ startedAt: t2, sceneId: "s1", wordsAtStart: 100, wordsAtEnd: 80, active: 100, idle: 0 });
    await insertPomodoro({ startedAt: t2, sceneId: "s1", completed: 0 });
    await insertPomodoro({ startedAt: t2, activity: "outline" });
    await insertPomodoro({ startedAt: t2, activity: null, project: "Else" });
    expect(await activity.pomodorosByScene(P)).toEqual([{ scene_id: "s1", pomodoros: 2, words: 100, last_active: t2, edit_days: 2 }]);
    expect(await activity.outlinePomodorosTotal(P)).toEqual({ count: 1, lastActive: t2 });
    expect(await activity.outlinePomodorosTotal("Nobody")).toEqual({ count: 0, lastActive: null });
    const localDay = (t: string) => {
      const d = new Date(t);
      return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
    };
    expect(await activity.pomodorosByDay("2025-03-02")).toEqual([{ day: localDay(t2), count: 3 }]);
    expect(await activity.pomodorosByDay("2025-01-01", P)).toEqual([
      { day: localDay(t1), count: 1 },
      { day: localDay(t2), count: 2 },
    ]);
    expect(await activity.pomodorosByDayAndActivity("2025-01-01", "Else")).toEqual([{ day: localDay(t2), activity: "freeform", count: 1 }]);
    const stats = await activity.recentPomodoroStats(25, P);
    expect(stats.total).toBe(3);
    expect(stats.perPomodoro[0]).toEqual({ efficiency: 50, activity: "scene" });
    expect((await activity.recentPomodoroStats(1)).total).toBe(1);
  });

  test("resume helpers find the last scene and doc of a task", async () => {
    await insertPomodoro({ startedAt: "2025-03-01T10:00:00.000Z", endedAt: "2025-03-01T10:25:00.000Z", taskId: 7, sceneId: "old" });
    await insertPomodoro({ startedAt: "2025-03-02T10:00:00.000Z", endedAt: "2025-03-02T10:25:00.000Z", taskId: 7, sceneId: "new" });
    await insertPomodoro({ startedAt: "2025-03-03T10:00:00.000Z", taskId: 7, sceneId: "open", completed: 0 });
    await execute("UPDATE pomodoros SET doc_type = 'journal', doc_name = 'day one' WHERE scene_id = 'old'");
    expect(await activity.lastSceneForTask(7)).toEqual({ project: P, sceneId: "new" });
    expect(await activity.lastDocForTask(7)).toEqual({ project: P, docType: "journal", docName: "day one" });
    expect(await activity.lastSceneForTask(8)).toBeNull();
  });
});

describe("projects and demo data", () => {
  test("deleteProject removes tasks, then the project's pomodoros, then asks the Host", async () => {
    await activity.addTask(P, "t");
    await insertPomodoro({ startedAt: secondsAgo(10) });
    await insertPomodoro({ startedAt: secondsAgo(10), project: null, endedAt: null, completed: 0 });
    await activity.recordImportEvent(P, { filename: "x.docx", chapters: 1, scenes: 1, words: 1 });
    await activity.deleteProject(P);
    expect(await select("SELECT COUNT(*) AS n FROM tasks")).toEqual([{ n: 0 }]);
    expect(await select("SELECT project FROM pomodoros")).toEqual([{ project: null }]);
    expect(await select("SELECT COUNT(*) AS n FROM import_events")).toEqual([{ n: 1 }]);
  });

  test("demo seeding and wiping are refused on the default profile", async () => {
    await activity.addTask(P, "keep me");
    await expect(activity.wipeDemoTables()).rejects.toThrow("seed/wipe is disabled on the default profile");
    await expect(activity.seedInsertSession("2025-01-01T00:00:00.000Z")).rejects.toThrow("seed/wipe is disabled on the default profile");
    expect(await select("SELECT text FROM tasks")).toEqual([{ text: "keep me" }]);
  });
});

describe("demo data on another profile", () => {
  test("seeds sessions, tasks and pomodoros and wipes all but import events", async () => {
    const demo = startHost({ LORVANE_PROFILE: "showcase" });
    setTransport(demo);
    forgetDbForTests();
    try {
      const session = await activity.seedInsertSession("2025-02-01T09:00:00.000Z");
      const task = await activity.seedInsertTask("Demo", {
        text: "draft",
        created_at: "2025-02-01T08:00:00.000Z",
        completed_at: "2025-02-01T10:00:00.000Z",
        pomodoro_estimate: 3,
        activity: "scene",
      });
      await activity.seedInsertPomodoro("Demo", session, {
        task_id: task,
        started_at: "2025-02-01T09:00:00.000Z",
        ended_at: "2025-02-01T09:25:00.000Z",
        completed: true,
        words_delta: 420,
        active_seconds: 1400,
        idle_seconds: 100,
        scene_id: "s",
        activity: "scene",
      });
      expect(await select("SELECT started_at, ended_at FROM sessions")).toEqual([
        { started_at: "2025-02-01T09:00:00.000Z", ended_at: "2025-02-01T09:00:00.000Z" },
      ]);
      expect(await select("SELECT status, done, surfaced_on FROM tasks")).toEqual([{ status: "done", done: 1, surfaced_on: "2025-02-01" }]);
      expect((await activity.pomodoroLog("Demo"))[0]).toMatchObject({ words_delta: 420, task_text: "draft" });
      expect(await select("SELECT mode FROM pomodoros")).toEqual([{ mode: null }]);
      await activity.recordImportEvent("Demo", { filename: "d.docx", chapters: 1, scenes: 1, words: 1 });
      await activity.wipeDemoTables();
      for (const table of ["pomodoros", "tasks", "sessions", "idle_gaps", "activity_samples"]) {
        expect(await select(`SELECT COUNT(*) AS n FROM ${table}`)).toEqual([{ n: 0 }]);
      }
      expect(await select("SELECT COUNT(*) AS n FROM import_events")).toEqual([{ n: 1 }]);
    } finally {
      await demo.stop();
      setTransport(host);
      forgetDbForTests();
    }
  });
});
