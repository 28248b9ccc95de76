import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { runInNewContext } from "node:vm";
import { memoryStore, setStoreForTests } from "./storage";
import * as persisted from "./persisted";
import { PREPAINT_COLOURS, PREPAINT_FALLBACK, resolveTheme, THEMES } from "./themes";
import { createEditorPrefsStore, readPrefs, scaled, fontStack, widthPx } from "./editorPrefs";
import { advanceWalkthrough } from "./walkthrough";
import { filterQuickOpen, moveHighlight, quickOpenItems } from "./quickOpen";
import { goBack, START_NAVIGATION, switchView } from "./views";
import { actionFor, type ActionState, type KeyPress } from "./actions";
import { orderTemplates, templateLabel } from "./templateChoice";
import { errorText } from "./errorText";
import { HostError } from "./request";
import type { Outline } from "../outline";

const use = (values: Record<string, string> = {}, failing = false) => {
  const store = memoryStore(values, failing);
  setStoreForTests(store);
  return store;
};
afterEach(() => setStoreForTests(null));

describe("themes", () => {
  test.each([
    ["lorvane", "lorvane"],
    ["leather", "mocha"],
    ["forest", "sage"],
    ["nautical", "nautical"],
    ["unknown", "lorvane"],
    ["", "lorvane"],
    ["toString", "lorvane"],
  ])("stored %j resolves to %s", (stored, name) => expect(resolveTheme(stored).name).toBe(name));

  test("the first theme is the default and the values are exact where they look odd", () => {
    expect(THEMES.map((t) => t.name)).toEqual(["lorvane", "parchment", "paper", "onyx", "mocha", "sage", "nautical"]);
    const parchment = resolveTheme("parchment");
    expect([parchment.paper, parchment.paperRgb]).toEqual(["#f4ede0", "255,252,244"]);
    expect(resolveTheme("mocha")).toMatchObject({ canvas: "#eadcc4", canvasInk: "#241b16", ink: "#efe3d0" });
  });

  // The pre-paint script runs before the bundle; it must paint what the table says.
  describe("public/prepaint.js", () => {
    const script = readFileSync(resolve(__dirname, "../../public/prepaint.js"), "utf8");
    const paint = (getItem: (k: string) => string | null) => {
      const documentElement = { style: { background: "" } };
      runInNewContext(script, { window: { localStorage: { getItem } }, document: { documentElement } });
      return documentElement.style.background;
    };
    test.each([...Object.entries(PREPAINT_COLOURS), ["unknown", PREPAINT_FALLBACK], ["constructor", PREPAINT_FALLBACK]])(
      "%s paints %s",
      (name, colour) => expect(paint((k) => (k === "lorvane.theme" ? name : null))).toBe(colour),
    );
    test("an unreadable storage keeps the default colour", () => {
      expect(
        paint(() => {
          throw new Error("denied");
        }),
      ).toBe(PREPAINT_FALLBACK);
    });
  });
});

describe("persisted keys", () => {
  test("defaults on an empty storage: welcome and walkthrough show", () => {
    use();
    expect(persisted.readThemeName()).toBe("lorvane");
    expect(persisted.readWelcomeSeen()).toBe(false);
    expect(persisted.readWalkthroughDismissed()).toBe(false);
    expect(persisted.readWalkthroughStep()).toBe(0);
    expect(persisted.readSettingsTab()).toBe("project");
    expect(persisted.readEditorSubTab()).toBe("write");
    expect(persisted.readDocType()).toBe("freewrite");
    expect(persisted.readSessionMode()).toBe("pom_break");
    expect(persisted.readActiveProject()).toBeNull();
    expect(readPrefs()).toEqual({ font: "crimson", zoom: 100, width: "standard", draftingStyle: "block" });
  });

  test("an unreadable storage gives defaults, except that welcome and walkthrough read as done", () => {
    use({}, true);
    expect(persisted.readWelcomeSeen()).toBe(true);
    expect(persisted.readWalkthroughDismissed()).toBe(true);
    expect(persisted.readThemeName()).toBe("lorvane");
    expect(persisted.readWalkthroughStep()).toBe(0);
    expect(readPrefs().zoom).toBe(100);
    // Writes are dropped without a word.
    persisted.writeActiveProject("Novel");
    persisted.dismissUpdate("2.0");
  });

  test.each<[string, string, () => unknown, unknown]>([
    ["lorvane.settings.tab", "storage", persisted.readSettingsTab, "project"],
    ["lorvane.settings.tab", "export", persisted.readSettingsTab, "project"],
    ["lorvane.settings.tab", "book", persisted.readSettingsTab, "story"],
    ["lorvane.settings.tab", "theme", persisted.readSettingsTab, "theme"],
    ["lorvane.settings.tab", "Theme", persisted.readSettingsTab, "project"],
    ["lorvane.editor.subTab", "read", persisted.readEditorSubTab, "manuscript"],
    ["lorvane.editor.subTab", "grid", persisted.readEditorSubTab, "write"],
    ["lorvane.editor.rail.tab", "comments", persisted.readRailTab, "marks"],
    ["lorvane.editor.type", "journal", persisted.readDocType, "journal"],
    ["lorvane.editor.type", "characters", persisted.readDocType, "freewrite"],
    ["lorvane.sessionMode", "flow", persisted.readSessionMode, "flow"],
    ["lorvane.sessionMode", "hasOwnProperty", persisted.readSessionMode, "pom_break"],
    ["lorvane.walkthrough.step", "3", persisted.readWalkthroughStep, 3],
    ["lorvane.walkthrough.step", "-1", persisted.readWalkthroughStep, 0],
    ["lorvane.walkthrough.step", "2.5", persisted.readWalkthroughStep, 0],
    ["lorvane.walkthrough.step", "two", persisted.readWalkthroughStep, 0],
    ["lorvane.walkthrough.step", "999", persisted.readWalkthroughStep, 999],
    ["lorvane.editor.zoom", "110", () => readPrefs().zoom, 110],
    ["lorvane.editor.zoom", "105", () => readPrefs().zoom, 100],
    ["lorvane.editor.font", "comic", () => readPrefs().font, "crimson"],
    ["lorvane.editor.width", "wide", () => readPrefs().width, "wide"],
    ["lorvane.outliner.levelFilter", '{"beat":false,"chapter":false,"scene":false}', persisted.readLevelFilter, { beat: true, chapter: true, scene: true }],
    ["lorvane.outliner.levelFilter", '{"beat":false,"chapter":true,"scene":true}', persisted.readLevelFilter, { beat: false, chapter: true, scene: true }],
    ["lorvane.outliner.levelFilter", "{not json", persisted.readLevelFilter, { beat: true, chapter: true, scene: true }],
    ["lorvane.outline.grid.collapsed", '["a",1]', persisted.readGridCollapsed, []],
    ["lorvane.outline.grid.collapsed", '["a","b"]', persisted.readGridCollapsed, ["a", "b"]],
    ["lorvane.dashboard.subTab", "weekly", persisted.readDashboardSubTab, "weekly"],
    ["lorvane.dashboard.subTab", "", persisted.readDashboardSubTab, "overview"],
  ])("%s = %j reads as %j", (key, value, read, expected) => {
    use({ [key]: value });
    expect(read()).toEqual(expected);
  });

  test("a retired or unknown value is read as the default but stays stored", () => {
    const store = use({ "lorvane.theme": "leather", "lorvane.settings.tab": "storage" });
    expect(persisted.readThemeName()).toBe("leather");
    expect(persisted.readSettingsTab()).toBe("project");
    expect(store.data.get("lorvane.settings.tab")).toBe("storage");
  });

  test("per-project keys and keys removed when empty", () => {
    const store = use({ "lorvane.outliner.subTab.Novel": "cards" });
    expect(persisted.readPlannerSubTab("Novel")).toBe("cards");
    expect(persisted.readPlannerSubTab("Other")).toBe("grid");
    expect(persisted.readPlannerSubTab(null)).toBe("grid");
    persisted.writeActiveProject("Novel");
    expect(persisted.readActiveProject()).toBe("Novel");
    persisted.writeActiveProject(null);
    expect(store.data.has("lorvane.outliner.activeProject")).toBe(false);
    persisted.dismissUpdate("1.2.0");
    expect([persisted.isUpdateDismissed("1.2.0"), persisted.isUpdateDismissed("1.3.0")]).toEqual([true, false]);
  });
});

describe("editor preferences", () => {
  test("derived values fall back to the first font and the Standard width", () => {
    expect(fontStack({ font: "nope", zoom: 100, width: "nope", draftingStyle: "block" })).toMatch(/^'Crimson Pro'/);
    expect(widthPx({ font: "bembo", zoom: 100, width: "nope", draftingStyle: "block" })).toBe(640);
    expect([scaled(15, 125), scaled(17, 90), scaled(640, 110)]).toEqual([19, 15, 704]);
  });

  test("the store writes through, and re-reads a key another window changed", () => {
    const store = use();
    const prefs = createEditorPrefsStore();
    let calls = 0;
    prefs.subscribe(() => calls++);
    prefs.set("zoom", 125);
    expect(store.data.get("lorvane.editor.zoom")).toBe("125");
    store.data.set("lorvane.editor.font", "courier");
    prefs.storageChanged("lorvane.theme");
    expect(prefs.get().font).toBe("crimson");
    prefs.storageChanged("lorvane.editor.font");
    expect(prefs.get()).toMatchObject({ font: "courier", zoom: 125 });
    expect(calls).toBe(2);
  });
});

const outline = (scenes: { id: string; title?: string; purpose?: string }[][][]): Outline => ({
  name: "Novel",
  beats: scenes.map((chapters, b) => ({
    id: `b${b}`,
    name: `Beat ${b + 1}`,
    chapters: chapters.map((sc, c) => ({
      id: `b${b}c${c}`,
      name: `Chapter ${c + 1}`,
      scenes: sc.map((s) => ({ id: s.id, title: s.title ?? s.id, status: "new", ...(s.purpose !== undefined ? { metadata: { purpose: s.purpose } } : {}) })),
    })),
  })),
});

describe("walkthrough", () => {
  const none = { outline: null, openSceneId: null, openSceneText: "" };
  test.each<[string, number, Parameters<typeof advanceWalkthrough>[1], number]>([
    ["no scene yet", 0, { ...none, outline: outline([[[]]]) }, 0],
    ["a first scene", 0, { ...none, outline: outline([[[{ id: "s" }]]]) }, 1],
    ["one step per check even when more is done", 0, { outline: outline([[[{ id: "s", purpose: "why" }]]]), openSceneId: "s", openSceneText: "x" }, 1],
    ["a blank purpose does not count", 1, { ...none, outline: outline([[[{ id: "s", purpose: "  " }]]]) }, 1],
    ["a purpose, but no open scene yet", 1, { ...none, outline: outline([[[{ id: "s", purpose: "why" }]]]) }, 2],
    ["stays until a scene is opened", 2, { ...none, outline: outline([[[{ id: "s", purpose: "why" }]]]) }, 2],
    ["an open scene", 2, { ...none, openSceneId: "s" }, 3],
    ["blank text", 3, { ...none, openSceneId: "s", openSceneText: " \n" }, 3],
    ["written text", 3, { ...none, openSceneId: "s", openSceneText: "It began." }, 4],
    ["done stays done", 4, { ...none, openSceneId: "s", openSceneText: "It began." }, 4],
    ["dismissed stays dismissed", 999, { ...none, openSceneId: "s", openSceneText: "It began." }, 999],
  ])("%s", (_name, step, facts, next) => expect(advanceWalkthrough(step, facts)).toBe(next));
});

describe("quick open", () => {
  // Twelve beats, so that 12.1.x exists next to 2.1.x.
  const beats = Array.from({ length: 12 }, (_, b) => [[{ id: `s${b + 1}`, title: b === 0 ? "Arrival" : `Scene ${b + 1}` }]]);
  beats[1]![0]!.push({ id: "s2b", title: "" });
  const items = quickOpenItems(outline(beats), [
    { kind: "characters", slug: "ann", name: "Ann 2.1", tagline: "" },
    { kind: "places", slug: "harbour", name: "", tagline: "" },
  ]);
  const names = (q: string) => filterQuickOpen(items, q).map((i) => `${i.wbs ?? i.type}:${i.name}`);

  test("scenes come first in outline order, then entries with their singular kind", () => {
    expect(items.slice(0, 3).map((i) => [i.wbs, i.name, i.type])).toEqual([
      ["1.1.1", "Arrival", "scene"],
      ["2.1.1", "Scene 2", "scene"],
      ["2.1.2", "", "scene"],
    ]);
    expect(items.slice(-2).map((i) => [i.name, i.type])).toEqual([
      ["Ann 2.1", "character"],
      ["harbour", "place"],
    ]);
  });

  test.each<[string, string[]]>([
    ["2.1", ["2.1.1:Scene 2", "2.1.2:", "12.1.1:Scene 12", "character:Ann 2.1"]],
    ["  ARRIV ", ["1.1.1:Arrival"]],
    ["harb", ["place:harbour"]],
    ["nothing like it", []],
  ])("query %j", (q, expected) => expect(names(q)).toEqual(expected));

  test("an empty query shows everything, and the highlight stays inside the list", () => {
    expect(filterQuickOpen(items, "   ")).toHaveLength(items.length);
    expect([moveHighlight(0, -1, 3), moveHighlight(2, 1, 3), moveHighlight(1, 1, 3), moveHighlight(0, 1, 0)]).toEqual([0, 2, 2, 0]);
  });
});

describe("navigation", () => {
  test("back toggles between the last two views", () => {
    let nav = switchView(switchView(START_NAVIGATION, "editor"), "outline");
    expect(nav).toEqual({ current: "outline", previous: "editor" });
    nav = goBack(nav);
    expect(nav).toEqual({ current: "editor", previous: "outline" });
    expect(goBack(nav).current).toBe("outline");
    expect(switchView(nav, "editor")).toBe(nav);
    expect(goBack(START_NAVIGATION)).toBe(START_NAVIGATION);
  });
});

describe("keyboard actions", () => {
  const state: ActionState = { view: "focus", distractionFree: false, welcomeOpen: false, escapable: null };
  const press = (key: string, mods: Partial<KeyPress> = {}): KeyPress => ({ key, metaKey: false, ctrlKey: false, shiftKey: false, altKey: false, ...mods });
  const name = (p: KeyPress, s: Partial<ActionState> = {}) => actionFor(p, { ...state, ...s })?.name ?? null;

  test.each<[string, KeyPress, Partial<ActionState>, string | null]>([
    ["⌘P with Control", press("p", { ctrlKey: true }), {}, "quick open"],
    ["⌘P with Command", press("p", { metaKey: true }), {}, "quick open"],
    ["⌘⇧P is not quick open", press("P", { ctrlKey: true, shiftKey: true }), {}, null],
    ["P alone", press("p"), {}, null],
    ["⌘3", press("3", { ctrlKey: true }), {}, "switch to outline"],
    ["⌘3 by key code on another layout", { ...press('"', { ctrlKey: true }), code: "Digit3" }, {}, "switch to outline"],
    ["⌘⌥3", press("3", { ctrlKey: true, altKey: true }), {}, null],
    ["⌘, ", press(",", { metaKey: true }), {}, "settings"],
    ["⌘/", press("/", { ctrlKey: true }), {}, "keyboard shortcuts"],
    ["⌘. outside the Editor", press(".", { ctrlKey: true }), {}, null],
    ["⌘. in the Editor", press(".", { ctrlKey: true }), { view: "editor" }, "distraction-free mode"],
    ["⌘\\ in the Editor", press("\\", { ctrlKey: true }), { view: "editor" }, "show or hide editor sidebar"],
    ["Esc with nothing open", press("Escape"), {}, null],
    ["Esc closes a dialog before leaving distraction-free mode", press("Escape"), { view: "editor", distractionFree: true, escapable: "quickOpen" }, "close dialog"],
    ["Esc leaves distraction-free mode", press("Escape"), { view: "editor", distractionFree: true }, "leave distraction-free mode"],
    ["Enter on the welcome dialog", press("Enter"), { welcomeOpen: true }, "start a new project"],
    ["Enter elsewhere", press("Enter"), {}, null],
  ])("%s", (_n, p, s, expected) => expect(name(p, s)).toBe(expected));
});

describe("small helpers", () => {
  test("templates: known structures first, then the rest alphabetically; labels", () => {
    expect(orderTemplates(["15-beat-dramatic-structure", "blank", "heros-journey", "zeta", "alpha", "three-act"])).toEqual([
      "blank",
      "three-act",
      "heros-journey",
      "15-beat-dramatic-structure",
      "alpha",
      "zeta",
    ]);
    expect(orderTemplates([])).toEqual(["blank"]);
    expect([templateLabel("seven-point-story", undefined), templateLabel("three-act", { name: "Three Act" })]).toEqual([
      "seven point story",
      "Three Act",
    ]);
  });

  test("error texts", () => {
    expect(errorText(new HostError("project already exists: Novel"))).toBe("project already exists: Novel");
    expect(errorText(new TypeError("bad"))).toBe("TypeError: bad");
    expect(errorText("plain")).toBe("plain");
  });
});
