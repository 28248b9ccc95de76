import { describe, expect, test } from "vitest";
import {
  addColumn,
  addScene,
  authorDisplayName,
  authorLastName,
  computeDisplayNumbers,
  defaultColumns,
  deleteChapter,
  findScenePath,
  flattenOutline,
  hydrateColumns,
  insertSceneAfter,
  insertSceneBefore,
  materializeTemplate,
  moveBeat,
  moveColumn,
  moveScene,
  moveSceneTo,
  moveChapterTo,
  newScene,
  parseOutline,
  parseTemplate,
  renameScene,
  reorderBeats,
  reorderChapters,
  reorderScenes,
  setNodeMetadata,
  setSceneStatus,
  toggleColumnVisible,
  updateBookInfo,
  writeOutline,
  type Column,
  type Outline,
} from "./index";

// Builder: beat("B1", chapter("C1", "s1", "s2")) with ids equal to names.
const scene = (id: string) => ({ id, title: id, status: "draft" });
const chapter = (id: string, ...scenes: string[]) => ({ id, name: id, scenes: scenes.map(scene) });
const beat = (id: string, ...chapters: ReturnType<typeof chapter>[]) => ({ id, name: id, chapters });
const outline = (...beats: ReturnType<typeof beat>[]): Outline => ({ name: "Novel", beats });

const sample = () => outline(beat("b1", chapter("c1", "s1", "s2"), chapter("c2", "s3")), beat("b2", chapter("c3")));
const sceneIds = (o: Outline) => o.beats.flatMap((b) => b.chapters.flatMap((c) => c.scenes.map((s) => s.id)));

describe("outline operations", () => {
  test("never change their input", () => {
    const o = sample();
    const frozen = JSON.stringify(o);
    renameScene(o, "s1", "x");
    moveSceneTo(o, "s1", "b2", "c3", 0);
    setNodeMetadata(o, { kind: "beat", beatId: "b1" }, "purpose", "y");
    deleteChapter(o, "b1", "c1");
    expect(JSON.stringify(o)).toBe(frozen);
  });

  test.each<[string, (o: Outline) => Outline]>([
    ["reorderChapters with from = to", (o) => reorderChapters(o, "b1", 1, 1)],
    ["reorderScenes with from out of range", (o) => reorderScenes(o, "b1", "c1", 5, 0)],
    ["reorderBeats with a negative from", (o) => reorderBeats(o, -1, 0)],
    ["moveScene past the end", (o) => moveScene(o, "b1", "c1", "s2", 1)],
    ["moveBeat of a missing beat", (o) => moveBeat(o, "nope", 1)],
    ["moveSceneTo a missing chapter", (o) => moveSceneTo(o, "s1", "b1", "nope", 0)],
    ["moveSceneTo of a missing scene", (o) => moveSceneTo(o, "nope", "b1", "c1", 0)],
    ["moveChapterTo a missing beat", (o) => moveChapterTo(o, "c1", "nope", 0)],
    ["moveColumn with from = to", (o) => moveColumn(o, 2, 2)],
    ["addColumn of an existing key", (o) => addColumn(o, { key: "purpose", label: "P", visible: true })],
  ])("%s returns the very same value", (_name, op) => {
    const o = sample();
    expect(op(o)).toBe(o);
  });

  test.each<[string, (o: Outline) => Outline, string[]]>([
    ["insertSceneBefore an unknown sibling puts it first", (o) => insertSceneBefore(o, "b1", "c1", "zz", scene("n")), ["n", "s1", "s2", "s3"]],
    ["insertSceneAfter an unknown sibling puts it last", (o) => insertSceneAfter(o, "b1", "c1", "zz", scene("n")), ["s1", "s2", "n", "s3"]],
    ["insertSceneAfter a sibling", (o) => insertSceneAfter(o, "b1", "c1", "s1", scene("n")), ["s1", "n", "s2", "s3"]],
    ["moveScene up", (o) => moveScene(o, "b1", "c1", "s2", -1), ["s2", "s1", "s3"]],
    ["reorderScenes to past the end clamps", (o) => reorderScenes(o, "b1", "c1", 0, 9), ["s2", "s1", "s3"]],
    ["moveSceneTo another chapter", (o) => moveSceneTo(o, "s1", "b1", "c2", 0), ["s2", "s1", "s3"]],
    ["moveSceneTo an index beyond the end clamps", (o) => moveSceneTo(o, "s1", "b2", "c3", 99), ["s2", "s3", "s1"]],
    ["moveChapterTo another beat takes its scenes", (o) => moveChapterTo(o, "c1", "b2", 1), ["s3", "s1", "s2"]],
    ["deleteChapter takes its scenes", (o) => deleteChapter(o, "b1", "c1"), ["s3"]],
  ])("%s", (_name, op, ids) => {
    expect(sceneIds(op(sample()))).toEqual(ids);
  });

  test("scene edits find the scene anywhere and keep its id", () => {
    const o = setSceneStatus(renameScene(sample(), "s3", "Arrival"), "s3", "final");
    expect(o.beats[0]!.chapters[1]!.scenes[0]).toEqual({ id: "s3", title: "Arrival", status: "final" });
  });

  test("setNodeMetadata creates the map and stores empty text", () => {
    const o = setNodeMetadata(sample(), { kind: "scene", beatId: "b1", chapterId: "c2", sceneId: "s3" }, "pov", "");
    expect(o.beats[0]!.chapters[1]!.scenes[0]!.metadata).toEqual({ pov: "" });
  });

  test("a new scene starts as new with a fresh UUID", () => {
    const a = newScene();
    expect(a).toMatchObject({ title: "New scene", status: "new" });
    expect(a.id).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(Object.keys(addScene(sample(), "b2", "c3").beats[1]!.chapters[0]!.scenes[0]!)).toEqual(["id", "title", "status"]);
  });

  test("flattening numbers every row by position", () => {
    const rows = flattenOutline(sample());
    expect(rows.map((r) => `${r.kind} ${r.wbs} ${r.name}`)).toEqual([
      "beat 1 b1",
      "chapter 1.1 c1",
      "scene 1.1.1 s1",
      "scene 1.1.2 s2",
      "chapter 1.2 c2",
      "scene 1.2.1 s3",
      "beat 2 b2",
      "chapter 2.1 c3",
    ]);
    expect(rows[5]!.ref).toEqual({ kind: "scene", beatId: "b1", chapterId: "c2", sceneId: "s3" });
    expect(rows[5]!.metadata).toEqual({});
    expect([...computeDisplayNumbers(sample())]).toEqual([["s1", "1.1.1"], ["s2", "1.1.2"], ["s3", "1.2.1"]]);
    expect(findScenePath(sample(), "s3")).toEqual({ beatId: "b1", chapterId: "c2", sceneId: "s3" });
    expect(findScenePath(sample(), "x")).toBeNull();
  });
});

describe("columns", () => {
  const legacy: Column[] = [
    { key: "purpose", label: "Purpose", visible: true },
    { key: "pov", label: "POV", visible: true },
    { key: "theme", label: "Theme", visible: false },
    { key: "notes", label: "Notes", visible: false },
  ];

  test("a legacy layout becomes the nine defaults", () => {
    expect(hydrateColumns(legacy)).toEqual(defaultColumns());
  });

  test("a custom list keeps its columns, relabels POV and gains the missing defaults hidden", () => {
    const stored: Column[] = [
      { key: "mood", label: "Mood", visible: true },
      { key: "pov", label: "POV", visible: true },
    ];
    const hydrated = hydrateColumns(stored);
    expect(hydrated.slice(0, 2)).toEqual([
      { key: "mood", label: "Mood", visible: true },
      { key: "pov", label: "Point of View", visible: true },
    ]);
    expect(hydrated.slice(2).map((c) => [c.key, c.visible])).toEqual(
      ["purpose", "setting", "conflict", "theme", "outcome", "time", "stakes", "notes"].map((k) => [k, false]),
    );
  });

  test("a complete list comes back untouched", () => {
    const stored = [...defaultColumns().reverse(), { key: "x", label: "X", visible: true }];
    expect(hydrateColumns(stored)).toBe(stored);
  });

  test("column edits start from the defaults and reach the last place", () => {
    const o = moveColumn(toggleColumnVisible(sample(), "theme"), 0, 8);
    expect(o.columns!.map((c) => c.key)).toEqual(["setting", "conflict", "theme", "outcome", "pov", "time", "stakes", "notes", "purpose"]);
    expect(o.columns![2]!.visible).toBe(true);
  });
});

describe("manuscript details", () => {
  test.each<[string, Parameters<typeof updateBookInfo>[1], unknown]>([
    ["target rounded", { targetWords: 80000.4 }, { targetWords: 80000 }],
    ["target from text", { targetWords: "500" }, { targetWords: 500 }],
    ["empty text removes the target", { targetWords: "" }, undefined],
    ["zero removes the target", { targetWords: 0 }, undefined],
    ["text kept unchanged", { subtitle: "  a  " }, { targetWords: 1, subtitle: "  a  " }],
  ])("%s", (_name, changes, book) => {
    expect(updateBookInfo({ ...sample(), book: { targetWords: 1 } }, changes).book).toEqual(book);
  });

  test("clearing every detail removes book from the file", () => {
    const o = updateBookInfo({ ...sample(), book: { workingTitle: "W", phone: "1" } }, { workingTitle: "", phone: null });
    expect("book" in o).toBe(false);
    expect(writeOutline(o)).not.toContain("book");
  });

  test.each([
    [{ author: "  Ann Lee  ", firstName: "X" }, "Ann Lee", "Lee"],
    [{ firstName: " Ann ", lastName: " Lee " }, "Ann Lee", "Lee"],
    [{ lastName: "Lee" }, "Lee", "Lee"],
    [{ author: "Mary Ann Evans" }, "Mary Ann Evans", "Evans"],
    [{}, "", ""],
  ])("author names of %j", (book, display, last) => {
    expect(authorDisplayName(book)).toBe(display);
    expect(authorLastName(book)).toBe(last);
  });
});

describe("outline file", () => {
  test.each([
    ["a list", "- a\n- b\n", "outline.yaml: expected a mapping at the top level"],
    ["a scalar", "hello\n", "outline.yaml: expected a mapping at the top level"],
    ["an empty file", "", "outline.yaml: expected a mapping at the top level"],
  ])("%s is refused", (_name, text, message) => {
    expect(() => parseOutline(text)).toThrow(message);
  });

  test("two documents and syntax errors fail with the parser's error", () => {
    expect(() => parseOutline("name: a\n---\nname: b\n")).toThrow(/multiple documents/i);
    expect(() => parseOutline("name: [unclosed\n")).toThrow();
  });

  test("missing and malformed keys take their defaults", () => {
    expect(parseOutline("beats:\n  a: 1\ncolumns: nope\n")).toEqual({ name: "Untitled", beats: [] });
  });

  test("the details reader keeps only what it knows", () => {
    const o = parseOutline("name: N\nbook:\n  title: The Title\n  subtitle: '  '\n  colour: red\n  targetWords: 1000.6\n  phone: 5\n");
    expect(o.book).toEqual({ workingTitle: "The Title", targetWords: 1001 });
    expect(writeOutline(o)).not.toMatch(/colour|subtitle/);
  });

  test("writing is block style, two-space indent, unfolded, in key order, and reads back equal", () => {
    const long = "word ".repeat(60).trim();
    const o: Outline = {
      name: "Novel",
      templateId: "three-act",
      beats: [{ id: "b", name: "Act: One", notes: long, chapters: [{ id: "c", name: "yes", scenes: [{ id: "s", title: "123", status: "new", metadata: { purpose: "x\ny" } }] }] }],
      columns: defaultColumns().slice(0, 1),
      book: { workingTitle: "W", targetWords: 90000 },
    };
    const text = writeOutline(o);
    expect(text).toBe(
      [
        "name: Novel",
        "templateId: three-act",
        "beats:",
        "  - id: b",
        '    name: "Act: One"',
        `    notes: ${long}`,
        "    chapters:",
        "      - id: c",
        "        name: yes",
        "        scenes:",
        "          - id: s",
        '            title: "123"',
        "            status: new",
        "            metadata:",
        "              purpose: |-",
        "                x",
        "                y",
        "columns:",
        "  - key: purpose",
        "    label: Purpose",
        "    visible: true",
        "book:",
        "  workingTitle: W",
        "  targetWords: 90000",
        "",
      ].join("\n"),
    );
    expect(parseOutline(text)).toEqual({ ...o, columns: hydrateColumns(o.columns!) });
  });
});

describe("templates", () => {
  test("a template must be a mapping", () => {
    expect(() => parseTemplate("- a\n")).toThrow("template: expected a mapping at the top level");
  });

  test("materialising fills names, chapters and statuses", () => {
    const t = parseTemplate(
      "name: Three Act\nbeats:\n  - name: Setup\n    notes: Hook\n  - chapters:\n      - scenes:\n          - title: Meet\n          - status: revising\n            metadata: {purpose: p}\n",
    );
    const o = materializeTemplate("  My Book ", "three-act", t);
    expect(o.name).toBe("My Book");
    expect(o.templateId).toBe("three-act");
    expect("columns" in o || "book" in o).toBe(false);
    const [setup, second] = o.beats;
    expect(setup).toMatchObject({ name: "Setup", notes: "Hook", chapters: [{ name: "New chapter", scenes: [] }] });
    expect(second!.name).toBe("Beat");
    expect(second!.chapters[0]!.name).toBe("Chapter");
    expect(second!.chapters[0]!.scenes.map((s) => [s.title, s.status, s.metadata])).toEqual([
      ["Meet", "draft", undefined],
      ["Scene", "revising", { purpose: "p" }],
    ]);
    const ids = flattenOutline(o).map((r) => Object.values(r.ref).pop());
    expect(new Set(ids).size).toBe(ids.length);
    expect(materializeTemplate("x", "blank", parseTemplate("name: Blank\n")).beats).toEqual([]);
  });
});
