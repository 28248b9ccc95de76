import { describe, expect, test } from "vitest";
import { countWords, enumerateMarks, notePreview, wordsToPages, WORDS_PER_PAGE } from "./editorialMarks";
import { normalizeColor, readColorTag } from "./palette";

describe("enumerateMarks", () => {
  test("lists every kind with its range, text, note and colour", () => {
    const text = "a ~~gone~~ {==[blue] sky==}{>>too\nplain<<} {>>aside<<} {==plain==} end";
    const marks = enumerateMarks(text);
    expect(marks.map(({ bodyStart, bodyEnd, ...rest }) => ({ ...rest, body: text.slice(bodyStart, bodyEnd) }))).toEqual([
      { index: 0, type: "strike", text: "gone", body: "~~gone~~" },
      { index: 1, type: "comment", text: "sky", note: "too\nplain", color: "blue", body: "{==[blue] sky==}{>>too\nplain<<}" },
      { index: 2, type: "note", text: "aside", body: "{>>aside<<}" },
      { index: 3, type: "highlight", text: "plain", body: "{==plain==}" },
    ]);
  });

  test.each([
    ["unclosed delimiters are plain text", "~~a {==b {>>c", []],
    ["a gap between highlight and note makes two marks", "{==a==} {>>n<<}", ["highlight", "note"]],
    ["a zero-width joiner neutralises delimiters", "{\u200d==a==} ~\u200d~b~~", []],
    ["a strike inside a highlight is found first", "~~{==a==}~~", ["strike"]],
  ])("%s", (_name, text, types) => {
    expect(enumerateMarks(text).map((m) => m.type)).toEqual(types);
  });
});

describe("countWords", () => {
  test.each([
    ["{==a==}{>>b c<<}", 1],
    ["", 0],
    ["  \n\t\u00a0\u3000", 0],
    ["one  two\nthree\u2003four\u00a0five", 5],
    ["{>>note\nacross lines<<}word", 1],
    ["{==[blue] sky==}", 2],
    ["**bold** words", 2],
  ])("%j has %i words", (text, words) => {
    expect(countWords(text)).toBe(words);
  });

  test.each([
    [0, 0],
    [-3, 0],
    [1, 1],
    [250, 1],
    [251, 2],
  ])("wordsToPages(%i) is %i", (words, pages) => {
    expect(wordsToPages(words)).toBe(pages);
  });

  test("a page is 250 words", () => expect(WORDS_PER_PAGE).toBe(250));
});

describe("notePreview", () => {
  const long = "x".repeat(118) + "  yz";
  test.each([
    ["short", "short"],
    ["first\nsecond", "first…"],
    ["first\r\nsecond", "first…"],
    ["only line \n  \n", "only line"],
    [long, "x".repeat(118) + "…"],
    ["y".repeat(120), "y".repeat(120)],
  ])("%j", (note, preview) => {
    expect(notePreview(note)).toBe(preview);
  });
});

describe("colour tags", () => {
  test.each([
    ["[blue] sky", "blue", "sky"],
    ["[DarkRed] sky", "red", "sky"],
    ["[GRAY]\tx", "gray", "x"],
    ["[teal] sky", null, "[teal] sky"],
    ["[none] sky", null, "[none] sky"],
    ["[blue]sky", null, "[blue]sky"],
    ["[blue]  two spaces", "blue", " two spaces"],
  ])("%j", (marked, color, text) => {
    expect(readColorTag(marked)).toEqual({ color, text });
  });

  test("data-color reads the same way", () => {
    expect([normalizeColor("darkgreen"), normalizeColor("none"), normalizeColor(null), normalizeColor("Cyan")]).toEqual([
      "green",
      null,
      null,
      "cyan",
    ]);
  });
});
