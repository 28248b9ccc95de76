// The editor's document model: TipTap's node and mark names, with the
// attributes scene text needs (list tightness, highlight notes and colours,
// standalone notes). The same extension list backs the editing surface and
// the headless schema the conversions use, so both agree on every node.

import { getSchema, mergeAttributes, Node as TiptapNode, type Extensions } from "@tiptap/core";
import StarterKit from "@tiptap/starter-kit";
import { BulletList, OrderedList } from "@tiptap/extension-list";
import Highlight from "@tiptap/extension-highlight";
import Link from "@tiptap/extension-link";
import Underline from "@tiptap/extension-underline";
import type { Schema } from "@tiptap/pm/model";
import { notePreview } from "./editorialMarks";
import { normalizeColor } from "./palette";

export const STANDALONE_NOTE_CLASS = "lorvane-standalone-note";

const tightAttribute = {
  tight: {
    default: true,
    parseHTML: (element: HTMLElement) => element.getAttribute("data-tight") !== "false",
    renderHTML: (attributes: Record<string, unknown>) => ({ "data-tight": attributes.tight ? "true" : "false" }),
  },
};

const TightBulletList = BulletList.extend({
  addAttributes() {
    return { ...this.parent?.(), ...tightAttribute };
  },
});

const TightOrderedList = OrderedList.extend({
  addAttributes() {
    return { ...this.parent?.(), ...tightAttribute };
  },
});

// Highlights and comments: one mark, a comment being a highlight with a note.
// It does not grow when the writer types at its end.
export const EditorialHighlight = Highlight.extend({
  inclusive: false,
  addAttributes() {
    return {
      color: {
        default: null,
        parseHTML: (element: HTMLElement) => normalizeColor(element.getAttribute("data-color")),
        renderHTML: (attributes: Record<string, unknown>) =>
          attributes.color ? { "data-color": attributes.color } : {},
      },
      note: {
        default: null,
        parseHTML: (element: HTMLElement) => element.getAttribute("data-note") || null,
        renderHTML: (attributes: Record<string, unknown>) =>
          typeof attributes.note === "string" && attributes.note !== ""
            ? { "data-note": attributes.note, "data-note-preview": notePreview(attributes.note) }
            : {},
      },
    };
  },
}).configure({ multicolor: true });

export const StandaloneNote = TiptapNode.create({
  name: "standaloneNote",
  group: "inline",
  inline: true,
  atom: true,
  selectable: true,
  addAttributes() {
    return {
      note: {
        default: "",
        parseHTML: (element: HTMLElement) => element.getAttribute("data-note") ?? "",
        renderHTML: (attributes: Record<string, unknown>) => {
          const note = typeof attributes.note === "string" ? attributes.note : "";
          return { "data-note": note, "data-note-preview": notePreview(note) };
        },
      },
    };
  },
  parseHTML() {
    return [{ tag: `span.${STANDALONE_NOTE_CLASS}` }];
  },
  renderHTML({ HTMLAttributes }) {
    return ["span", mergeAttributes(HTMLAttributes, { class: STANDALONE_NOTE_CLASS })];
  },
});

export const sceneExtensions: Extensions = [
  StarterKit.configure({ bulletList: false, orderedList: false, link: false, underline: false }),
  TightBulletList,
  TightOrderedList,
  Link.configure({ openOnClick: false, autolink: true }),
  Underline,
  EditorialHighlight,
  StandaloneNote,
];

export const sceneSchema: Schema = getSchema(sceneExtensions);
