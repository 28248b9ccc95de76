import { describe, expect, test } from "vitest";
import type { Node } from "@tiptap/pm/model";
import { Transform } from "@tiptap/pm/transform";
import { sceneTextToDoc } from "./textToDoc";
import { docToSceneText, SceneTextSerializer } from "./docToText";
import { sceneSchema } from "./schema";

const roundTrip = (text: string) => docToSceneText(sceneTextToDoc(text));

// A small builder for documents written in the editor.
const s = sceneSchema;
const p = (...content: (Node | string)[]) =>
  s.nodes.paragraph!.create(null, content.map((c) => (typeof c === "string" ? s.text(c) : c)));
const doc = (...blocks: Node[]) => s.nodes.doc!.create(null, blocks);
const marked = (text: string, ...marks: ReturnType<typeof s.mark>[]) => s.text(text, marks);
const note = (text: string) => s.nodes.standaloneNote!.create({ note: text });

describe("canonical scene text reads and writes back byte for byte", () => {
  test.each([
    ["paragraphs", "One line\nsoft break.\n\nSecond paragraph."],
    ["headings", "# One\n\n###### Six"],
    ["tight list", "- a\n- b\n  continued"],
    ["loose list", "- a\n\n- b\n\n  second paragraph"],
    ["nested list", "- a\n  - b\n  - c\n- d"],
    ["ordered list right-aligned", " 9. a\n10. b\n    more"],
    ["two ordered lists in a row", "1. a\n2. b\n\n1) c"],
    ["two bullet lists in a row", "- a\n\n* b"],
    ["ordered list from 3", "3. a\n4. b"],
    ["blockquote", "> quote\n>\n> - item\n>   more"],
    ["fenced code", "```js\nconst a = `x` < 1;\n\n  indented\n```"],
    ["code holding a fence", "````\n```\ninner\n```\n````"],
    ["links", '[text](http://x.com/a\\(b\\) "a \\"title\\"") and <https://y.org>'],
    ["scene break", "Before.\n\n---\n\nAfter."],
    ["hard break", "line\\\nnext"],
    ["inline marks", "**bold** *italic* ~~struck~~ `code` <u>under</u> ***both***"],
    ["code with backticks", "``a`b`` and `` `tick ``"],
    ["escapes", "\\*not\\* \\[x\\] a_b snake\\_ \\_lead \\`t\\` \\~ \\\\"],
    ["block-start escapes", "\\- not a list\n\n\\+ nor this\n\n\\## not a heading\n\n1\\. not a number"],
    ["angle brackets and ampersands", "5 &gt; 3 &lt;b&gt; AT&T &amp;copy;"],
    ["highlight", "a {==marked **bold**==} b"],
    ["coloured highlight", "{==[green] sky==}"],
    ["comment", "{==[blue] sky==}{>>too plain<<}"],
    ["standalone note", "Text{>>a note<<} more."],
    ["note with quotes, ampersands, angle brackets", '{>>say "hi" & <go> \'now\'<<}'],
    ["comment with a multi-line note", "{==word==}{>>line one\nline two\r\nthree<<}"],
    ["note in a blockquote and a list", "> quoted {>>a\nb<<}\n\n- item {==x==}{>>c\nd<<}"],
    ["highlight across a soft break", "{==one\ntwo==}"],
    ["strike across marks", "~~gone {==and marked==}~~"],
  ])("%s", (_name, text) => {
    expect(roundTrip(text)).toBe(text);
  });
});

describe("the first edit rewrites outside text in canonical form", () => {
  test.each([
    ["setext heading", "Title\n=====\n\nSub\n---", "# Title\n\n## Sub"],
    ["star and plus bullets", "* a\n* b", "- a\n- b"],
    ["underscore emphasis", "_em_ __strong__", "*em* **strong**"],
    ["other rules", "a\n\n***\n\n___", "a\n\n---\n\n---"],
    ["indented code", "    code\n    more", "```\ncode\nmore\n```"],
    ["renumbering", "3. a\n3. b\n3. c", "3. a\n4. b\n5. c"],
    ["two-space hard break", "line  \nnext", "line\\\nnext"],
    ["runs of empty lines", "a\n\n\n\n\nb", "a\n\nb"],
    ["character references", "&copy; &amp; &quot; &lt;", "© & \" &lt;"],
    ["bare url", "see http://x.com now", "see <http://x.com> now"],
    ["inline html keeps text", "a <span>b</span> <em>c</em>", "a b *c*"],
    ["strike html", "<del>x</del> <s>y</s>", "~~x~~ ~~y~~"],
    ["image dropped", "a ![alt](p.png) b", "a  b"],
    ["teal is no colour", "{==[teal] sky==}", "{==\\[teal\\] sky==}"],
    ["dark names", "{==[DarkRed] sky==}", "{==[red] sky==}"],
    ["none is no colour", "{==[none] x==}", "{==\\[none\\] x==}"],
    ["highlight then a gap then a note", "{==a==} {>>n<<}", "{==a==} {>>n<<}"],
    ["empty note makes a highlight", "{==a==}{>><<}", "{==a==}"],
    ["trailing newline", "text\n", "text"],
  ])("%s", (_name, input, expected) => {
    expect(roundTrip(input)).toBe(expected);
  });
});

describe("text to document", () => {
  test("a comment is one highlight mark with colour and note", () => {
    const d = sceneTextToDoc("{==[blue] sky==}{>>too plain<<}");
    const text = d.firstChild!.firstChild!;
    expect(text.text).toBe("sky");
    expect(text.marks.map((m) => [m.type.name, m.attrs])).toEqual([["highlight", { color: "blue", note: "too plain" }]]);
  });

  test("a standalone note is an inline node holding its note", () => {
    const d = sceneTextToDoc('a{>>say "hi"\nthere<<}');
    expect(d.firstChild!.child(1).type.name).toBe("standaloneNote");
    expect(d.firstChild!.child(1).attrs.note).toBe('say "hi"\nthere');
  });

  test("lists remember whether they were tight", () => {
    const d = sceneTextToDoc("- a\n- b\n\n1. x\n\n2. y");
    expect(d.child(0).attrs.tight).toBe(true);
    expect(d.child(1).attrs.tight).toBe(false);
    expect(d.child(1).attrs.start).toBe(1);
  });

  test("a code block keeps its language", () => {
    expect(sceneTextToDoc("```python\nx\n```").firstChild!.attrs.language).toBe("python");
  });

  test("empty text is an empty document", () => {
    expect(docToSceneText(sceneTextToDoc(""))).toBe("");
  });
});

describe("document to text", () => {
  const highlight = (attrs: { note?: string | null; color?: string | null } = {}) =>
    s.marks.highlight!.create({ note: null, color: null, ...attrs });

  test.each<[string, Node, string]>([
    ["a standalone note", doc(p("a", note("n"))), "a{>>n<<}"],
    ["a note with a line break", doc(p(note("one\ntwo"))), "{>>one\ntwo<<}"],
    ["a note with markup characters", doc(p(note('<b> & "q" &amp;'))), '{>><b> & "q" &amp;<<}'],
    ["a comment without its note", doc(p(marked("x", highlight({ note: "" })))), "{==x==}"],
    ["a coloured comment", doc(p(marked("x", highlight({ note: "n", color: "red" })))), "{==[red] x==}{>>n<<}"],
    ["a scene break", doc(p("a"), s.nodes.horizontalRule!.create(), p("b")), "a\n\n---\n\nb"],
    ["empty paragraphs", doc(p("a"), p(), p(), p("b")), "a\n\nb"],
    ["white space moves outside emphasis", doc(p("a", marked(" b ", s.marks.bold!.create()), "c")), "a **b** c"],
    ["punctuation stays outside emphasis where it could not close", doc(p(marked("word.", s.marks.bold!.create()), "next")), "**word**.next"],
    ["a typed list marker is escaped", doc(p("- no\n1) nor\n==")), "\\- no\n1\\) nor\n\\=="],
    ["a hard break at the end is dropped", doc(p("a", s.nodes.hardBreak!.create())), "a"],
    ["an ampersand before a reference name", doc(p("&copy; & x")), "&amp;copy; & x"],
  ])("%s", (_name, d, expected) => {
    const text = docToSceneText(d);
    expect(text).toBe(expected);
    // What is written reads back as the same document.
    expect(docToSceneText(sceneTextToDoc(text))).toBe(text);
  });
});

// A deterministic generator, so a failing seed can be replayed.
function random(seed: number) {
  let x = seed >>> 0 || 1;
  return () => {
    x ^= x << 13;
    x ^= x >>> 17;
    x ^= x << 5;
    return (x >>> 0) / 4294967296;
  };
}

const SAMPLE = [
  "# Chapter",
  "Plain *italic* and **bold** text with {==a mark==}{>>and a note<<}.",
  "- one\n- two\n- three",
  "1. first\n2. second",
  "1) alt",
  "> quoted\n> text",
  "```\ncode\n```",
  "---",
  "Another paragraph with ~~strike~~ and [a link](http://x.y).",
  "{>>standalone<<} note first.",
].join("\n\n");

describe("incremental conversion", () => {
  test("gives the bytes of a full conversion after random edits", () => {
    const next = random(7);
    let state = sceneTextToDoc(SAMPLE);
    const incremental = new SceneTextSerializer();
    expect(incremental.serialize(state)).toBe(docToSceneText(state));
    let applied = 0;
    for (let step = 0; step < 800; step++) {
      const size = state.content.size;
      const pos = 1 + Math.floor(next() * Math.max(1, size - 2));
      const choice = next();
      const tr = new Transform(state);
      try {
        if (choice < 0.45) {
          tr.insert(pos, s.text("xy *_[>1.".charAt(Math.floor(next() * 10))));
        } else if (choice < 0.7) {
          tr.delete(pos, Math.min(size - 1, pos + 1 + Math.floor(next() * 6)));
        } else if (choice < 0.85) {
          tr.split(pos); // Enter
        } else {
          // Move a block to the end, keeping its node object.
          const index = Math.floor(next() * state.childCount);
          const blocks: Node[] = [];
          state.forEach((b, _o, i) => i !== index && blocks.push(b));
          blocks.push(state.child(index));
          state = s.nodes.doc!.create(null, blocks);
        }
      } catch {
        continue; // an edit the schema refuses
      }
      if (tr.docChanged) state = tr.doc;
      applied++;
      expect(incremental.serialize(state)).toBe(docToSceneText(state));
    }
    expect(applied).toBeGreaterThan(300);
  });
});
