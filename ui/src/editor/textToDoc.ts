// Scene text → document. Editorial marks are first rewritten as the HTML
// element forms (mark, span.lorvane-standalone-note) inside the Markdown, the
// Markdown is tokenised by markdown-it, and the tokens are built into a
// document of the editor's schema. No DOM is involved, so this runs the same
// in the web view and in Node.

import MarkdownIt from "markdown-it";
import type Token from "markdown-it/lib/token.mjs";
import { decodeHTML } from "entities";
import { Mark, type Attrs, type Node, type NodeType, type Schema } from "@tiptap/pm/model";
import { tokenizeEditorial } from "./editorialMarks";
import { normalizeColor } from "./palette";
import { sceneSchema, STANDALONE_NOTE_CLASS } from "./schema";

// CommonMark with raw HTML, bare URLs as links, soft line breaks, no
// typographic replacements, and "~~" strikethrough.
export const sceneMarkdown = new MarkdownIt("commonmark", {
  html: true,
  linkify: true,
  typographer: false,
  breaks: false,
}).enable(["strikethrough", "linkify"]);

export function escapeAttribute(value: string): string {
  return value
    .replace(/&/g, "&amp;")
    .replace(/"/g, "&quot;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/\r/g, "&#13;")
    .replace(/\n/g, "&#10;");
}

// Scene text with every editorial mark replaced by its HTML element form.
// Plain and marked text stay Markdown; notes travel in attributes, escaped so
// that a multi-line note stays on one line.
export function editorialToHtmlMarkdown(source: string): string {
  let out = "";
  for (const token of tokenizeEditorial(source)) {
    switch (token.kind) {
      case "text":
        out += token.text;
        break;
      case "highlight":
      case "comment": {
        const color = token.color ? ` data-color="${token.color}"` : "";
        const note = token.kind === "comment" ? ` data-note="${escapeAttribute(token.note)}"` : "";
        out += `<mark${color}${note}>${token.text}</mark>`;
        break;
      }
      case "note":
        out += `<span class="${STANDALONE_NOTE_CLASS}" data-note="${escapeAttribute(token.note)}"></span>`;
        break;
    }
  }
  return out;
}

interface Frame {
  type: NodeType;
  attrs: Attrs | null;
  content: Node[];
}

interface OpenElement {
  name: string;
  mark: Mark | null;
  // An element whose content is not text of the document (the note span).
  skip: boolean;
}

interface HtmlTag {
  closing: boolean;
  name: string;
  attrs: Map<string, string>;
  selfClosing: boolean;
}

const TAG = /^<(\/?)([A-Za-z][A-Za-z0-9-]*)((?:\s+[^>]*?)?)\s*(\/?)>$/s;
const ATTRIBUTE = /([A-Za-z_:][-A-Za-z0-9_:.]*)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?/g;

function parseTag(html: string): HtmlTag | null {
  const match = TAG.exec(html.trim());
  if (!match) return null;
  const attrs = new Map<string, string>();
  for (const a of (match[3] ?? "").matchAll(ATTRIBUTE)) {
    const raw = a[2] ?? a[3] ?? a[4] ?? "";
    attrs.set((a[1] ?? "").toLowerCase(), decodeHTML(raw));
  }
  return { closing: match[1] === "/", name: (match[2] ?? "").toLowerCase(), attrs, selfClosing: match[4] === "/" };
}

function listIsTight(tokens: Token[], i: number): boolean {
  while (++i < tokens.length) {
    const token = tokens[i]!;
    if (token.type !== "list_item_open") return token.hidden;
  }
  return false;
}

class DocumentBuilder {
  private readonly stack: Frame[];
  private marks: readonly Mark[] = Mark.none;
  private elements: OpenElement[] = [];

  constructor(private readonly schema: Schema) {
    this.stack = [{ type: schema.topNodeType, attrs: null, content: [] }];
  }

  private top(): Frame {
    return this.stack[this.stack.length - 1]!;
  }

  open(type: NodeType, attrs: Attrs | null = null): void {
    this.stack.push({ type, attrs, content: [] });
  }

  close(): Node | null {
    const frame = this.stack.pop()!;
    const node = frame.type.createAndFill(frame.attrs, frame.content);
    if (node) this.top().content.push(node);
    return node;
  }

  leaf(type: NodeType, attrs: Attrs | null = null): void {
    const node = type.createAndFill(attrs, null, this.marks);
    if (node) this.top().content.push(node);
  }

  text(text: string): void {
    if (!text || this.elements.some((e) => e.skip)) return;
    const content = this.top().content;
    const last = content[content.length - 1];
    if (last && last.isText && Mark.sameSet(last.marks, this.marks)) {
      content[content.length - 1] = this.schema.text(last.text! + text, last.marks);
    } else {
      content.push(this.schema.text(text, this.marks));
    }
  }

  addMark(mark: Mark): void {
    this.marks = mark.addToSet(this.marks);
  }

  removeMark(mark: Mark): void {
    this.marks = mark.removeFromSet(this.marks);
  }

  removeMarkType(name: string): void {
    const type = this.schema.marks[name];
    if (type) this.marks = type.removeFromSet(this.marks);
  }

  finish(): Node {
    while (this.stack.length > 1) this.close();
    const root = this.stack[0]!;
    return root.type.createAndFill(null, root.content) ?? root.type.create();
  }

  blocks(tokens: Token[]): void {
    const { nodes } = this.schema;
    for (let i = 0; i < tokens.length; i++) {
      const token = tokens[i]!;
      switch (token.type) {
        case "paragraph_open":
          this.open(nodes.paragraph!);
          break;
        case "heading_open":
          this.open(nodes.heading!, { level: Number(token.tag.slice(1)) });
          break;
        case "blockquote_open":
          this.open(nodes.blockquote!);
          break;
        case "bullet_list_open":
          this.open(nodes.bulletList!, { tight: listIsTight(tokens, i) });
          break;
        case "ordered_list_open":
          this.open(nodes.orderedList!, { start: Number(token.attrGet("start") ?? 1), tight: listIsTight(tokens, i) });
          break;
        case "list_item_open":
          this.open(nodes.listItem!);
          break;
        case "paragraph_close":
        case "heading_close":
        case "blockquote_close":
        case "bullet_list_close":
        case "ordered_list_close":
        case "list_item_close":
          this.close();
          break;
        case "fence":
        case "code_block": {
          const language = token.type === "fence" ? token.info.trim().split(/\s+/)[0] || null : null;
          this.open(nodes.codeBlock!, { language });
          this.text(token.content.replace(/\n$/, ""));
          this.close();
          break;
        }
        case "hr":
          this.leaf(nodes.horizontalRule!);
          break;
        case "html_block": {
          // Raw block HTML keeps only its text: read it as inline content.
          this.open(nodes.paragraph!);
          this.inline(sceneMarkdown.parseInline(token.content.replace(/\n+$/, ""), {})[0]?.children ?? []);
          if (this.top().content.length) this.close();
          else this.stack.pop();
          break;
        }
        case "inline":
          this.inline(token.children ?? []);
          break;
        default:
          // Tables, images and other constructs have no place in the model.
          break;
      }
    }
  }

  inline(tokens: Token[]): void {
    const { nodes, marks } = this.schema;
    this.marks = Mark.none;
    this.elements = [];
    for (const token of tokens) {
      switch (token.type) {
        case "text":
          this.text(token.content);
          break;
        case "softbreak":
          this.text("\n");
          break;
        case "hardbreak":
          this.leaf(nodes.hardBreak!);
          break;
        case "code_inline": {
          const saved = this.marks;
          this.addMark(marks.code!.create());
          this.text(token.content);
          this.marks = saved;
          break;
        }
        case "strong_open":
          this.addMark(marks.bold!.create());
          break;
        case "strong_close":
          this.removeMarkType("bold");
          break;
        case "em_open":
          this.addMark(marks.italic!.create());
          break;
        case "em_close":
          this.removeMarkType("italic");
          break;
        case "s_open":
          this.addMark(marks.strike!.create());
          break;
        case "s_close":
          this.removeMarkType("strike");
          break;
        case "link_open":
          this.addMark(marks.link!.create({ href: token.attrGet("href"), title: token.attrGet("title") || null }));
          break;
        case "link_close":
          this.removeMarkType("link");
          break;
        case "html_inline":
          this.htmlInline(token.content);
          break;
        default:
          break;
      }
    }
    this.marks = Mark.none;
    this.elements = [];
  }

  private htmlInline(html: string): void {
    const tag = parseTag(html);
    if (!tag) return;
    if (tag.closing) {
      const at = this.elements.map((e) => e.name).lastIndexOf(tag.name);
      if (at < 0) return;
      for (const element of this.elements.splice(at)) if (element.mark) this.removeMark(element.mark);
      return;
    }
    const { nodes, marks } = this.schema;
    if (tag.name === "br") {
      this.leaf(nodes.hardBreak!);
      return;
    }
    const classes = (tag.attrs.get("class") ?? "").split(/\s+/);
    if (tag.name === "span" && classes.includes(STANDALONE_NOTE_CLASS)) {
      this.leaf(nodes.standaloneNote!, { note: tag.attrs.get("data-note") ?? "" });
      if (!tag.selfClosing) this.elements.push({ name: tag.name, mark: null, skip: true });
      return;
    }
    const style = (tag.attrs.get("style") ?? "").toLowerCase();
    let mark: Mark | null = null;
    switch (tag.name) {
      case "mark":
        mark = marks.highlight!.create({
          note: tag.attrs.get("data-note") || null,
          color: normalizeColor(tag.attrs.get("data-color")),
        });
        break;
      case "s":
      case "del":
      case "strike":
        mark = marks.strike!.create();
        break;
      case "u":
        mark = marks.underline!.create();
        break;
      case "strong":
      case "b":
        mark = marks.bold!.create();
        break;
      case "em":
      case "i":
        mark = marks.italic!.create();
        break;
      case "code":
        mark = marks.code!.create();
        break;
      case "a":
        if (tag.attrs.has("href")) mark = marks.link!.create({ href: tag.attrs.get("href"), title: tag.attrs.get("title") || null });
        break;
      default:
        if (/line-through/.test(style)) mark = marks.strike!.create();
        else if (/underline/.test(style)) mark = marks.underline!.create();
    }
    if (tag.selfClosing) return;
    if (mark) this.addMark(mark);
    this.elements.push({ name: tag.name, mark, skip: false });
  }
}

export function sceneTextToDoc(source: string, schema: Schema = sceneSchema): Node {
  const builder = new DocumentBuilder(schema);
  builder.blocks(sceneMarkdown.parse(editorialToHtmlMarkdown(source), {}));
  return builder.finish();
}
