import { afterAll, bench as vitestBench, describe } from "vitest";
import { defaultMarkdownSerializer, MarkdownSerializer } from "prosemirror-markdown";
import { Transform } from "@tiptap/pm/transform";
import type { Node } from "@tiptap/pm/model";
import { sceneTextToDoc } from "../src/editor/textToDoc";
import { docToSceneText, SceneTextSerializer } from "../src/editor/docToText";
import { computeProseSignals } from "../src/dashboard/proseSignals";
import { parseOutline, writeOutline, type Outline } from "../src/outline";
import { random, sceneText } from "./fixtures";

// vitest's table shows means and percentiles; the medians we budget against
// are recorded here and printed at the end.
const samples = new Map<string, number[]>();
function bench(name: string, fn: () => void, options?: Parameters<typeof vitestBench>[2]) {
  const list: number[] = [];
  samples.set(name, list);
  vitestBench(name, () => {
    const start = performance.now();
    fn();
    list.push(performance.now() - start);
  }, options);
}
afterAll(() => {
  const lines = [...samples].map(([name, list]) => {
    const sorted = [...list].sort((a, b) => a - b);
    const median = sorted.length ? sorted[Math.floor(sorted.length / 2)]! : NaN;
    return `  ${median.toFixed(3).padStart(10)} ms  ${name}`;
  });
  console.log(["medians:", ...lines].join("\n"));
});

const scene = sceneText(10_000, 1);
const sceneDoc = sceneTextToDoc(scene);

// prosemirror-markdown's own serializer over the whole document in one state,
// with our node names: the figure the incremental conversion replaces.
const d = defaultMarkdownSerializer;
const stock = new MarkdownSerializer(
  {
    ...d.nodes,
    bulletList: d.nodes.bullet_list!,
    orderedList: d.nodes.ordered_list!,
    listItem: d.nodes.list_item!,
    codeBlock: d.nodes.code_block!,
    horizontalRule: d.nodes.horizontal_rule!,
    hardBreak: d.nodes.hard_break!,
    standaloneNote: () => {},
  },
  { ...d.marks, bold: d.marks.strong!, italic: d.marks.em!, strike: { open: "~~", close: "~~", mixable: true, expelEnclosingWhitespace: true }, underline: { open: "<u>", close: "</u>" }, highlight: { open: "<mark>", close: "</mark>" } },
  { hardBreakNodeName: "hardBreak", strict: false },
);

// One character typed into a paragraph in the middle, as the editor would.
const incremental = new SceneTextSerializer();
incremental.serialize(sceneDoc);
let edited: Node = sceneDoc;
const next = random(3);
function typeOneCharacter(): Node {
  const index = Math.floor(edited.childCount / 2);
  let pos = 0;
  for (let i = 0; i < index; i++) pos += edited.child(i).nodeSize;
  const block = edited.child(index);
  const at = pos + 1 + Math.floor(next() * Math.max(1, block.content.size));
  edited = new Transform(edited).insert(at, edited.type.schema.text("e")).doc;
  return edited;
}

describe("document to scene text, 10,000-word scene", () => {
  bench("full conversion", () => {
    docToSceneText(sceneDoc);
  });
  bench("incremental, after a one-character edit", () => {
    incremental.serialize(typeOneCharacter());
  });
  bench("prosemirror-markdown's stock serializer (for comparison)", () => {
    stock.serialize(sceneDoc);
  });
});

describe("scene text to document, 10,000-word scene", () => {
  bench("sceneTextToDoc", () => {
    sceneTextToDoc(scene);
  });
});

const novel = Array.from({ length: 15 }, (_, i) => sceneText(10_000, 100 + i)).join("\n\n");

describe("prose signals, 150,000 words", () => {
  bench("computeProseSignals", () => {
    computeProseSignals(novel);
  }, { iterations: 5, time: 0 });
});

function bigOutline(): Outline {
  let n = 0;
  const id = () => `00000000-0000-4000-8000-${String(n++).padStart(12, "0")}`;
  return {
    name: "Novel",
    templateId: "three-act",
    beats: Array.from({ length: 10 }, (_, b) => ({
      id: id(),
      name: `Beat ${b + 1}`,
      chapters: Array.from({ length: 10 }, (_, c) => ({
        id: id(),
        name: `Chapter ${c + 1}`,
        scenes: Array.from({ length: 10 }, (_, s) => ({
          id: id(),
          title: `Scene ${s + 1}: the long road`,
          status: "draft",
          metadata: { purpose: "Raise the stakes for the captain", setting: "Harbour, night" },
        })),
      })),
    })),
  };
}

const outline = bigOutline();
const outlineYaml = writeOutline(outline);

describe("outline of 1,000 scenes", () => {
  bench("parse", () => {
    parseOutline(outlineYaml);
  });
  bench("write", () => {
    writeOutline(outline);
  });
});
