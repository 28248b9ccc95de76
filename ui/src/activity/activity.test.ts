import { afterEach, describe, expect, test } from "vitest";
import { setTransport, webViewTransport, HostError } from "../shell/request";
import { forgetDbForTests, getDb, select } from "./db";
import { engagementFigures } from "./stats";
import { buildSceneStats } from "./sceneStats";
import { countTodayCompletedPomodoros } from "./pomodoros";
import { DEMO_REFUSED, wipeDemoTables } from "./demo";
import { deleteProject } from "./projects";

afterEach(() => {
  setTransport(webViewTransport);
  forgetDbForTests();
});

function fake(answer: (cmd: string, args: Record<string, unknown>) => unknown) {
  const sent: string[] = [];
  setTransport({
    async request(cmd, args) {
      sent.push(cmd);
      return answer(cmd, args);
    },
  });
  return sent;
}

describe("database handle", () => {
  test("concurrent first calls load the database once", async () => {
    const sent = fake((cmd) => (cmd === "db_url" ? "sqlite:/x/lorvane.db" : cmd === "sql_load" ? "db1" : []));
    expect(await Promise.all([getDb(), getDb(), select("SELECT 1")])).toEqual(["db1", "db1", []]);
    expect(sent).toEqual(["db_url", "sql_load", "sql_select"]);
  });

  test("a failed load is kept for the run", async () => {
    const sent = fake((cmd) => {
      if (cmd === "sql_load") throw new HostError("migration 3 checksum mismatch");
      return "sqlite:/x";
    });
    await expect(select("SELECT 1")).rejects.toThrow("migration 3 checksum mismatch");
    await expect(select("SELECT 1")).rejects.toThrow("migration 3 checksum mismatch");
    expect(sent).toEqual(["db_url", "sql_load"]);
  });

  test("counting today's pomodoros without a project asks nothing", async () => {
    const sent = fake(() => []);
    expect(await countTodayCompletedPomodoros(null)).toBe(0);
    expect(sent).toEqual([]);
  });

  test("demo operations refuse the default profile before touching the database", async () => {
    const sent = fake((cmd) => (cmd === "get_profile" ? "default" : null));
    await expect(wipeDemoTables()).rejects.toThrow(DEMO_REFUSED);
    expect(sent).toEqual(["get_profile"]);
  });

  test("deleteProject stops at the first failing step", async () => {
    const sent = fake((cmd, args) => {
      if (cmd === "sql_execute" && String(args.query).includes("pomodoros")) throw new HostError("disk I/O error");
      return cmd === "sql_execute" ? { rows_affected: 1, last_insert_id: 0 } : "x";
    });
    await expect(deleteProject("P")).rejects.toThrow("disk I/O error");
    expect(sent).toEqual(["db_url", "sql_load", "sql_execute", "sql_execute"]);
  });
});

describe("engagement figures", () => {
  test("efficiency per interval, oldest first, and the rounded mean", () => {
    const rows = [
      { active_seconds: 1, idle_seconds: 2, activity: "scene" },
      { active_seconds: null, idle_seconds: null, activity: null },
      { active_seconds: 0, idle_seconds: 0, activity: "doc" },
      { active_seconds: 90, idle_seconds: null, activity: "other" },
    ];
    expect(engagementFigures(rows)).toEqual({
      overallEfficiency: 67,
      perPomodoro: [
        { efficiency: 100, activity: "other" },
        { efficiency: null, activity: "doc" },
        { efficiency: null, activity: null },
        { efficiency: 33, activity: "scene" },
      ],
      total: 4,
    });
    expect(engagementFigures([]).overallEfficiency).toBe(0);
  });
});

describe("scene statistics", () => {
  test("merge pomodoro groups, scene files and newest snapshots", () => {
    const stats = buildSceneStats(
      [
        { scene_id: "a", pomodoros: 2, words: 40, last_active: "2025-03-01T10:00:00.000Z", edit_days: 1 },
        { scene_id: "gone", pomodoros: 1, words: 0, last_active: "2025-01-01T00:00:00.000Z", edit_days: 1 },
      ],
      [
        { id: "a", words: 500 },
        { id: "b", words: 7 },
      ],
      { a: [{ timestamp: "2025-03-02_08-00-00" }], b: [{ timestamp: "2025-02-01_09-30-00" }] },
    );
    expect(Object.fromEntries(stats)).toEqual({
      a: { pomodoros: 2, words: 40, docWords: 500, lastActive: "2025-03-02T08:00:00", editDays: 1, hasDoc: true },
      gone: { pomodoros: 1, words: 0, docWords: 0, lastActive: "2025-01-01T00:00:00.000Z", editDays: 1, hasDoc: false },
      b: { pomodoros: 0, words: 0, docWords: 7, lastActive: "2025-02-01T09:30:00", editDays: 0, hasDoc: true },
    });
  });
});
