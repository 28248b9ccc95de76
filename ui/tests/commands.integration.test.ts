// The command and snapshot wrappers against `lorvane --serve-stdio`.

import { afterAll, describe, expect, test } from "vitest";
import { setTransport } from "../src/shell/request";
import * as commands from "../src/shell/commands";
import * as snapshots from "../src/shell/snapshots";
import { startHost } from "./support/stdioHost";

const host = startHost();
setTransport(host);
afterAll(() => host.stop());

const OUTLINE = "name: Novel\nbeats: []\n";
const SCENE = "0b6f9c0e-1d2a-4c3b-9e8f-7a6b5c4d3e2f";

describe("storage, profile and database address", () => {
  test("records arrive in camel case", async () => {
    const info = await commands.getStoragePath();
    expect(info).toEqual({ path: `${host.home}/Lorvane`, projectsPath: `${host.home}/Lorvane/projects`, isCustom: false });
    expect(await commands.getProfile()).toBe("default");
    expect(await commands.dbUrl()).toBe(`sqlite:${host.home}/data/Lorvane/lorvane.db`);
    const custom = await commands.setStoragePath(`${host.home}/Synced`);
    expect(custom.isCustom).toBe(true);
    expect((await commands.setStoragePath(null)).isCustom).toBe(false);
  });
});

describe("projects and outlines", () => {
  test("create, list, load and save", async () => {
    await commands.createProject("Novel", OUTLINE);
    expect(await commands.listProjects()).toContain("Novel");
    expect(await commands.loadOutline("Novel")).toBe(OUTLINE);
    await commands.saveOutline("Novel", "name: Novel 2\nbeats: []\n");
    expect(await commands.loadOutline("Novel")).toBe("name: Novel 2\nbeats: []\n");
    await expect(commands.createProject("Novel", OUTLINE)).rejects.toThrow("project 'Novel' already exists");
    expect(Array.isArray(await commands.listTemplates())).toBe(true);
  });
});

describe("scenes", () => {
  test("save, load and list", async () => {
    await commands.createProject("Scenes", OUTLINE).catch(() => undefined);
    await commands.saveScene("Scenes", SCENE, "One two {==three==}");
    expect(await commands.loadScene("Scenes", SCENE)).toBe("One two {==three==}");
    expect(await commands.listSceneDocs("Scenes")).toEqual([{ id: SCENE, words: 3 }]);
    expect(await commands.loadAllScenes("Scenes")).toEqual([{ id: SCENE, body: "One two {==three==}" }]);
    await expect(commands.loadScene("Scenes", "not-an-id")).rejects.toThrow("invalid scene id");
  });
});

describe("typed docs and compendium", () => {
  test("save, load and list", async () => {
    await commands.createProject("Docs", OUTLINE).catch(() => undefined);
    await commands.saveDoc("Docs", "backstory", "origins", "Long ago.");
    expect(await commands.loadDoc("Docs", "backstory", "origins")).toBe("Long ago.");
    expect(await commands.loadAllDocs("Docs")).toEqual([{ docType: "backstory", name: "origins", body: "Long ago." }]);
    await commands.saveCompendium("Docs", "places", "harbour", "---\nname: The Harbour\ntagline: Salt\n---\nBody");
    expect(await commands.listCompendium("Docs")).toEqual([{ kind: "places", slug: "harbour", name: "The Harbour", tagline: "Salt" }]);
    await commands.deleteCompendium("Docs", "places", "harbour");
    expect(await commands.listCompendium("Docs")).toEqual([]);
  });
});

describe("snapshots", () => {
  test("save, list, load and delete through the wrappers", async () => {
    await commands.createProject("Snaps", OUTLINE).catch(() => undefined);
    const scene = { kind: "scene", sceneId: SCENE } as const;
    const first = await snapshots.saveSnapshot("Snaps", scene, "one two", { timestamp: "2025-03-14_09-05-07", activeSeconds: 30 });
    expect(first).toBe("2025-03-14_09-05-07");
    await snapshots.saveSnapshot("Snaps", scene, "one three {>>n<<}", { timestamp: "2025-03-14_09-15-07", label: "  draft one! " });
    const list = await snapshots.listSnapshots("Snaps", scene);
    expect(list.map((s) => [s.timestamp, s.label, s.wordsAddedSinceLast, s.wordsDeletedSinceLast, s.totalMarks])).toEqual([
      ["2025-03-14_09-15-07", "draft one!", 1, 1, 1],
      ["2025-03-14_09-05-07", null, 2, 0, 0],
    ]);
    expect(list[1]!.activeSeconds).toBe(30);
    expect(Object.keys(await snapshots.listProjectSceneSnapshots("Snaps"))).toEqual([SCENE]);
    const loaded = await snapshots.loadSnapshot("Snaps", scene, "2025-03-14_09-05-07");
    expect(loaded).toMatchObject({ body: "one two", sidecar: { label: null, wordCount: 2, charCount: 7 } });
    await expect(snapshots.deleteSnapshot("Snaps", scene, "2025-03-14_09-15-07")).rejects.toThrow(
      "cannot delete the newest revision — it carries the lifetime counters",
    );
    await snapshots.deleteSnapshot("Snaps", scene, "2025-03-14_09-05-07");
    expect((await snapshots.listSnapshots("Snaps", scene)).length).toBe(1);
    await expect(snapshots.loadSnapshot("Snaps", scene, "nope")).rejects.toThrow("snapshot not found: nope");
  });
});
