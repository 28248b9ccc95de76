import { afterEach, describe, expect, test } from "vitest";
import { setTransport, webViewTransport, type CommandArgs } from "./request";
import * as commands from "./commands";
import { listProjectSceneSnapshots, listSnapshots, loadSnapshot, saveSnapshot } from "./snapshots";
import { archiveSuffix, parseSnapshotTimestamp, snapshotTimestamp } from "./localTime";

// A transport that records each request and answers from a table.
function fake(replies: Record<string, unknown>) {
  const sent: [string, CommandArgs][] = [];
  setTransport({
    async request(cmd, args) {
      sent.push([cmd, args]);
      return replies[cmd] ?? null;
    },
  });
  return sent;
}

afterEach(() => setTransport(webViewTransport));

describe("command wrappers", () => {
  test.each<[string, () => Promise<unknown>, string, CommandArgs]>([
    ["createProject", () => commands.createProject("N", "y"), "create_project", { name: "N", outlineYaml: "y" }],
    ["archiveProject", () => commands.archiveProject("N", true, "20250314-090507"), "archive_project", { name: "N", toDesktop: true, suffix: "20250314-090507" }],
    ["saveOutline", () => commands.saveOutline("P", "y"), "save_outline", { project: "P", outlineYaml: "y" }],
    ["saveScene", () => commands.saveScene("P", "id", "b"), "save_scene", { project: "P", sceneId: "id", body: "b" }],
    ["loadDoc", () => commands.loadDoc("P", "journal", "n"), "load_doc", { project: "P", docType: "journal", name: "n" }],
    ["saveCompendium", () => commands.saveCompendium("P", "places", "s", "b"), "save_compendium", { project: "P", kind: "places", slug: "s", body: "b" }],
    ["setStoragePath to default", () => commands.setStoragePath(null), "set_storage_path", { newPath: null }],
    ["listProjects", () => commands.listProjects(), "list_projects", {}],
    ["saveBytes", () => commands.saveBytes("/x", new Uint8Array([0, 255])), "save_bytes", { path: "/x", data: [0, 255] }],
  ])("%s sends its exact arguments", async (_name, call, cmd, args) => {
    const sent = fake({ get_storage_path: { path: "", projects_path: "", is_custom: false }, set_storage_path: { path: "", projects_path: "", is_custom: false } });
    await call();
    expect(sent).toEqual([[cmd, args]]);
  });

  test("records come back in camel case", async () => {
    fake({
      get_storage_path: { path: "/h/Lorvane", projects_path: "/h/Lorvane/projects", is_custom: true },
      load_all_docs: [{ doc_type: "backstory", name: "n", body: "b" }],
      export_project_folder: { scenes_written: 2, compendium_written: 1, dest: "/d" },
    });
    expect(await commands.getStoragePath()).toEqual({ path: "/h/Lorvane", projectsPath: "/h/Lorvane/projects", isCustom: true });
    expect(await commands.loadAllDocs("P")).toEqual([{ docType: "backstory", name: "n", body: "b" }]);
    expect(await commands.exportProjectFolder("P", "/d", { scenes: [], compendium: [] })).toEqual({ dest: "/d", scenes: 2, entries: 1 });
  });
});

describe("snapshot wrappers", () => {
  test("summaries default the keys an older sidecar lacks", async () => {
    fake({
      list_snapshots: [{ timestamp: "t", word_count: 3, words_added_since_last: 3, words_deleted_since_last: 0, mark_counts: { strike: 1, highlight: 0, comment: 0, note: 2 }, total_marks: 3 }],
      list_project_scene_snapshots: { abc: [{ timestamp: "t", label: "L" }] },
    });
    expect(await listSnapshots("P", { kind: "compendium", compendiumKind: "places", slug: "home" })).toEqual([
      {
        timestamp: "t",
        label: null,
        wordCount: 3,
        wordsAddedSinceLast: 3,
        wordsDeletedSinceLast: 0,
        markCounts: { strike: 1, highlight: 0, comment: 0, note: 2 },
        totalMarks: 3,
        lifetimeWordsAdded: 0,
        lifetimeWordsDeleted: 0,
        lifetimeMarksCreated: 0,
        hasLifetimeCounters: false,
        activeSeconds: 0,
      },
    ]);
    expect((await listProjectSceneSnapshots("P")).abc![0]!.label).toBe("L");
  });

  test("saveSnapshot trims the label, defaults the rest and resolves to its timestamp", async () => {
    const sent = fake({});
    expect(await saveSnapshot("P", { kind: "scene", sceneId: "id" }, "body", { label: "  v1 ", timestamp: "2025-01-02_03-04-05" })).toBe("2025-01-02_03-04-05");
    const stamp = await saveSnapshot("P", { kind: "scene", sceneId: "id" }, "body", { label: "   " });
    expect(stamp).toMatch(/^\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}$/);
    expect(sent.map(([, a]) => [a.surfaceKind, a.surfaceId, a.label, a.activeSeconds, a.zeroWordDelta])).toEqual([
      ["scene", "id", "v1", null, null],
      ["scene", "id", null, null, null],
    ]);
  });

  test("loadSnapshot maps the sidecar", async () => {
    fake({ load_snapshot: { body: "b", sidecar: { word_count: 1, char_count: 5, words_added_since_last: 1, words_deleted_since_last: 0, mark_counts: { strike: 0, highlight: 1, comment: 0 } } } });
    expect(await loadSnapshot("P", { kind: "scene", sceneId: "i" }, "t")).toEqual({
      body: "b",
      sidecar: { label: null, wordCount: 1, charCount: 5, wordsAddedSinceLast: 1, wordsDeletedSinceLast: 0, markCounts: { strike: 0, highlight: 1, comment: 0, note: 0 } },
    });
  });
});

describe("local time texts", () => {
  const date = new Date(2025, 2, 4, 9, 5, 7);
  test("stamps are zero-padded local time", () => {
    expect(snapshotTimestamp(date)).toBe("2025-03-04_09-05-07");
    expect(archiveSuffix(date)).toBe("20250304-090507");
  });

  test.each([
    ["2025-03-04_09-05-07", date.getTime()],
    ["2025-3-4_09-05-07", NaN],
    ["2025-03-04T09-05-07", date.getTime()],
    ["2025-03-04T09:05:07Z", Date.UTC(2025, 2, 4, 9, 5, 7)],
  ])("parseSnapshotTimestamp(%s)", (text, time) => {
    expect(parseSnapshotTimestamp(text).getTime()).toBe(time);
  });
});
