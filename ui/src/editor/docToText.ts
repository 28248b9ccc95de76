// Document → scene text, in canonical form.
//
// prosemirror-markdown's serializer is quadratic over a whole document (its
// state keeps reading the end of one ever-growing output string, which makes
// WebKit flatten it again and again: 42 ms for a 10,000-word scene), and the
// editor converts the whole document after every edit. So each top-level
// block is serialised on its own, with its own small serializer state, and
// the text is joined with one empty line between blocks. ProseMirror nodes
// are immutable and shared between editor states, so SceneTextSerializer
// caches each block's text by node identity and only re-serialises the
// blocks an edit replaced.

import {
  MarkdownSerializer,
  MarkdownSerializerState,
} from "prosemirror-markdown";
import { Fragment, type Mark, type Node } from "@tiptap/pm/model";
import { colorTag, normalizeColor } from "./palette";
import { escapeAttribute } from "./textToDoc";
import { STANDALONE_NOTE_CLASS } from "./schema";

type NodeSerializer = MarkdownSerializer["nodes"][string];
type MarkSpec = MarkdownSerializer["marks"][string];

// Members of the serializer state that prosemirror-markdown keeps out of its
// published types but that list rendering and escaping need.
interface StateInternals {
  out: string;
  closed: Node | null;
  delim: string;
  inAutolink: boolean | undefined;
  atBlockStart: boolean;
  inTightList: boolean;
  flushClose(size?: number): void;
}
type State = MarkdownSerializerState & StateInternals;

const StateConstructor = MarkdownSerializerState as unknown as new (
  nodes: MarkdownSerializer["nodes"],
  marks: MarkdownSerializer["marks"],
  options: MarkdownSerializer["options"],
) => State;

function internals(state: MarkdownSerializerState): State {
  return state as State;
}

// Text escaping: angle brackets as character references (so no text ever
// reads back as HTML), Markdown punctuation with a backslash, and the
// characters that would start a block construct at the start of a line.
export function escapeText(text: string, startOfLine: boolean): string {
  let str = text
    // An ampersand that would start a character reference keeps its meaning
    // only as "&amp;"; other ampersands stay bare.
    .replace(/&(?=#?[A-Za-z0-9]+;)/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;");
  const source = str;
  str = source.replace(/[`*\\~[\]_]/g, (m: string, i: number) =>
    m === "_" && i > 0 && i + 1 < source.length && /\w/.test(source[i - 1]!) && /\w/.test(source[i + 1]!)
      ? m
      : "\\" + m,
  );
  if (startOfLine) {
    str = str
      .replace(/^(\+[ ]|[-*>])/, "\\$&")
      .replace(/^(\s*)(#{1,6})(\s|$)/, "$1\\$2$3")
      .replace(/^(\s*\d+)\.\s/, "$1\\. ")
      .replace(/^(\s*\d+)\)\s/, "$1\\) ")
      .replace(/^(\s*)(=+\s*)$/, "$1\\$2");
  }
  return str;
}

function renderList(state: State, node: Node, delim: string, firstDelim: (index: number) => string): void {
  if (state.inTightList) state.flushClose(1);
  const tight = node.attrs.tight !== false;
  const previous = state.inTightList;
  state.inTightList = tight;
  node.forEach((child, _offset, i) => {
    if (i && tight) state.flushClose(1);
    state.wrapBlock(delim, firstDelim(i), node, () => state.render(child, node, i));
  });
  state.inTightList = previous;
}

function codeTicks(code: string): { open: string; close: string } {
  let longest = 0;
  for (const run of code.match(/`+/g) ?? []) longest = Math.max(longest, run.length);
  const ticks = "`".repeat(longest + 1);
  const pad = code.startsWith("`") || code.endsWith("`") || (/^ .*[^ ].* $/s.test(code));
  return pad ? { open: ticks + " ", close: " " + ticks } : { open: ticks, close: ticks };
}

function isPlainUrl(link: Mark, parent: Node, index: number): boolean {
  if (link.attrs.title || !/^\w+:/.test(String(link.attrs.href ?? ""))) return false;
  const content = parent.child(index);
  if (!content.isText || content.text !== link.attrs.href || content.marks[content.marks.length - 1] !== link) return false;
  return index === parent.childCount - 1 || !link.isInSet(parent.child(index + 1).marks);
}

const DELIMITED_MARKS = new Set(["bold", "italic", "strike"]);
const PUNCTUATION = /[\p{P}\p{S}]/u;
const WHITE_SPACE = /\s/u;

function isWordChar(ch: string | undefined): boolean {
  return ch !== undefined && ch !== "" && !WHITE_SPACE.test(ch) && !PUNCTUATION.test(ch);
}

function lastChar(node: Node | undefined): string | undefined {
  if (!node) return undefined;
  if (node.isText) return node.text!.slice(-1);
  return node.type.name === "hardBreak" ? "\n" : "}";
}

function firstChar(node: Node | undefined): string | undefined {
  if (!node) return undefined;
  if (node.isText) return node.text![0];
  return node.type.name === "hardBreak" ? "\n" : "{";
}

// "**", "*" and "~~" only open before and close after text where CommonMark
// lets them: a run of bold text starting with punctuation right after a
// letter ("a**.b**") would not read back as bold. Such punctuation at the edge
// of a run is left outside the delimiters instead.
function placeDelimiters(children: Node[]): Node[] {
  let changed = true;
  let guard = 0;
  while (changed && guard++ < 8) {
    changed = false;
    for (let i = 0; i < children.length; i++) {
      const node = children[i]!;
      if (!node.isText) continue;
      for (const mark of node.marks) {
        if (!DELIMITED_MARKS.has(mark.type.name)) continue;
        const opens = !mark.isInSet(children[i - 1]?.marks ?? []);
        const closes = !mark.isInSet(children[i + 1]?.marks ?? []);
        const text = node.text!;
        let start = 0;
        let end = text.length;
        if (opens && isWordChar(lastChar(children[i - 1])) && PUNCTUATION.test(text[0]!)) {
          while (start < end && PUNCTUATION.test(text[start]!)) start++;
        }
        if (closes && isWordChar(firstChar(children[i + 1])) && PUNCTUATION.test(text[end - 1]!)) {
          while (end > start && PUNCTUATION.test(text[end - 1]!)) end--;
        }
        if (start === 0 && end === text.length) continue;
        const without = mark.removeFromSet(node.marks);
        const pieces: Node[] = [];
        if (start > 0) pieces.push(node.type.schema.text(text.slice(0, start), without));
        if (end > start) pieces.push(node.type.schema.text(text.slice(start, end), node.marks));
        if (end < text.length) pieces.push(node.type.schema.text(text.slice(Math.max(start, end)), without));
        children.splice(i, 1, ...pieces);
        changed = true;
        break;
      }
    }
  }
  return children;
}

function inlineForSerialization(block: Node): Node {
  let needed = false;
  block.forEach((child) => {
    if (child.marks.some((m) => DELIMITED_MARKS.has(m.type.name))) needed = true;
  });
  if (!needed) return block;
  const children: Node[] = [];
  block.forEach((child) => children.push(child));
  const placed = placeDelimiters(children);
  return block.type.create(block.attrs, Fragment.fromArray(placed), block.marks);
}

function noteSpan(note: string): string {
  return `<span class="${STANDALONE_NOTE_CLASS}" data-note="${escapeAttribute(note)}"></span>`;
}

const nodes: Record<string, NodeSerializer> = {
  paragraph(state, node) {
    if (node.childCount === 0) return;
    state.renderInline(inlineForSerialization(node));
    state.closeBlock(node);
  },
  heading(state, node) {
    state.write("#".repeat(Number(node.attrs.level)) + " ");
    state.renderInline(inlineForSerialization(node), false);
    state.closeBlock(node);
  },
  blockquote(state, node) {
    state.wrapBlock("> ", null, node, () => state.renderContent(node));
  },
  bulletList(state, node, parent, index) {
    // As for ordered lists below: a bullet list right after another one
    // takes the other marker, or the two would read back as one loose list.
    const marker = index > 0 && parent.child(index - 1).type === node.type ? "* " : "- ";
    renderList(internals(state), node, "  ", () => marker);
  },
  orderedList(state, node, parent, index) {
    const start = Number(node.attrs.start ?? 1);
    const width = String(start + node.childCount - 1).length;
    // Two ordered lists in a row would read back as one; the second one
    // alternates its delimiter so they stay apart.
    const afterList = index > 0 && parent.child(index - 1).type === node.type;
    const delimiter = afterList ? ") " : ". ";
    renderList(internals(state), node, " ".repeat(width + 2), (i) => {
      const number = String(start + i);
      return " ".repeat(width - number.length) + number + delimiter;
    });
  },
  listItem(state, node) {
    state.renderContent(node);
  },
  codeBlock(state, node) {
    const code = node.textContent;
    // A fence longer than any backtick run inside, so code that holds a
    // fence line of its own survives.
    let fence = "```";
    for (const run of code.match(/`{3,}/g) ?? []) if (run.length >= fence.length) fence = "`".repeat(run.length + 1);
    state.write(fence + (node.attrs.language ?? "") + "\n");
    state.text(code, false);
    if (!code.endsWith("\n")) state.write("\n");
    state.write(fence);
    state.closeBlock(node);
  },
  horizontalRule(state, node) {
    state.write("---");
    state.closeBlock(node);
  },
  hardBreak(state, node, parent, index) {
    for (let i = index + 1; i < parent.childCount; i++) {
      if (parent.child(i).type !== node.type) {
        state.write("\\\n");
        return;
      }
    }
  },
  standaloneNote(state, node) {
    state.text(noteSpan(String(node.attrs.note ?? "")), false);
  },
  text(state, node) {
    const s = internals(state);
    if (s.inAutolink) {
      state.text(node.text!, false);
      return;
    }
    const lines = node.text!.split("\n");
    const escaped = lines.map((line, i) => escapeText(line, i === 0 ? s.atBlockStart : true));
    state.text(escaped.join("\n"), false);
  },
};

const emphasis = (delimiter: string): MarkSpec => ({
  open: delimiter,
  close: delimiter,
  mixable: true,
  expelEnclosingWhitespace: true,
});

const marks: Record<string, MarkSpec> = {
  bold: emphasis("**"),
  italic: emphasis("*"),
  strike: emphasis("~~"),
  underline: { open: "<u>", close: "</u>", mixable: true },
  link: {
    open(state, mark, parent, index) {
      const s = internals(state);
      s.inAutolink = isPlainUrl(mark, parent, index);
      return s.inAutolink ? "<" : "[";
    },
    close(state, mark) {
      const s = internals(state);
      const autolink = s.inAutolink;
      s.inAutolink = undefined;
      if (autolink) return ">";
      const href = String(mark.attrs.href ?? "").replace(/[()"]/g, "\\$&");
      const title = mark.attrs.title ? ` "${String(mark.attrs.title).replace(/"/g, '\\"')}"` : "";
      return `](${href}${title})`;
    },
    mixable: true,
  },
  code: {
    open(_state, _mark, parent, index) {
      return codeTicks(parent.child(index).textContent).open;
    },
    close(_state, _mark, parent, index) {
      return codeTicks(parent.child(index - 1).textContent).close;
    },
    escape: false,
  },
  highlight: {
    open(_state, mark) {
      const color = normalizeColor(mark.attrs.color as string | null);
      const note = typeof mark.attrs.note === "string" && mark.attrs.note !== "" ? mark.attrs.note : null;
      return `<mark${color ? ` data-color="${color}"` : ""}${note !== null ? ` data-note="${escapeAttribute(note)}"` : ""}>`;
    },
    close: "</mark>",
    mixable: true,
  },
};

const OPTIONS: MarkdownSerializer["options"] = { hardBreakNodeName: "hardBreak", strict: false };

function decodeAttribute(value: string): string {
  return value
    .replace(/&quot;/g, '"')
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&#10;/g, "\n")
    .replace(/&#13;/g, "\r")
    .replace(/&amp;/g, "&");
}

function attribute(attrs: string, name: string): string | null {
  const match = new RegExp(`\\b${name}\\s*=\\s*(?:"([^"]*)"|'([^']*)')`).exec(attrs);
  if (!match) return null;
  return decodeAttribute(match[1] ?? match[2] ?? "");
}

// The HTML element forms of the serialised Markdown back to editorial form.
export function htmlFormsToEditorial(markdown: string): string {
  if (!markdown.includes("<span") && !markdown.includes("<mark")) return markdown;
  return markdown
    .replace(/<span\b([^>]*)>\s*<\/span>/g, (whole, attrs: string) => {
      const classes = /\bclass\s*=\s*(?:"([^"]*)"|'([^']*)')/.exec(attrs);
      const classList = (classes?.[1] ?? classes?.[2] ?? "").split(/\s+/);
      const note = attribute(attrs, "data-note");
      return classList.includes(STANDALONE_NOTE_CLASS) && note !== null ? `{>>${note}<<}` : whole;
    })
    .replace(/<mark\b([^>]*)>([\s\S]*?)<\/mark>/g, (_whole, attrs: string, inner: string) => {
      const color = normalizeColor(attribute(attrs, "data-color"));
      const note = attribute(attrs, "data-note");
      return `{==${colorTag(color)}${inner}==}` + (note ? `{>>${note}<<}` : "");
    });
}

// Serialises one top-level block in its place in the document (its place
// decides an ordered list's delimiter).
export function serializeBlock(doc: Node, index: number): string {
  const state = new StateConstructor(nodes, marks, OPTIONS);
  state.render(doc.child(index), doc, index);
  return htmlFormsToEditorial(state.out);
}

function join(texts: string[]): string {
  let out = "";
  for (const text of texts) {
    if (text === "") continue;
    out = out === "" ? text : out + "\n\n" + text;
  }
  return out;
}

// The full conversion, nothing cached.
export function docToSceneText(doc: Node): string {
  const texts: string[] = [];
  for (let i = 0; i < doc.childCount; i++) texts.push(serializeBlock(doc, i));
  return join(texts);
}

const LIST_TYPES = new Set(["bulletList", "orderedList"]);

interface CachedBlock {
  text: string;
  afterList: boolean;
}

// The incremental conversion: the same bytes as docToSceneText, re-serialising
// only blocks that are new since the last call.
export class SceneTextSerializer {
  private cache = new WeakMap<Node, CachedBlock>();

  serialize(doc: Node): string {
    const texts: string[] = [];
    let previous: Node | null = null;
    for (let i = 0; i < doc.childCount; i++) {
      const block = doc.child(i);
      const afterList = previous !== null && previous.type === block.type && LIST_TYPES.has(block.type.name);
      let cached = this.cache.get(block);
      if (!cached || cached.afterList !== afterList) {
        cached = { text: serializeBlock(doc, i), afterList };
        this.cache.set(block, cached);
      }
      texts.push(cached.text);
      previous = block;
    }
    return join(texts);
  }
}
