// Beat-sheet templates and the first outline of a new project.

import { parseDocument } from "yaml";
import { newId } from "./model";
import { isMapping } from "./book";
import type { Beat, Chapter, Metadata, Outline, Scene } from "./types";

export interface TemplateScene {
  title?: string;
  status?: string;
  metadata?: Metadata;
}
export interface TemplateChapter {
  name?: string;
  notes?: string;
  scenes?: TemplateScene[];
}
export interface TemplateBeat {
  name?: string;
  notes?: string;
  chapters?: TemplateChapter[];
}
export interface Template {
  name?: string;
  beats?: TemplateBeat[];
  [key: string]: unknown;
}

export function parseTemplate(text: string): Template {
  const doc = parseDocument(text, { version: "1.2" });
  if (doc.errors.length) throw doc.errors[0]!;
  const value: unknown = doc.toJS();
  if (!isMapping(value)) throw new Error("template: expected a mapping at the top level");
  return value as Template;
}

const str = (v: unknown): string | undefined => (typeof v === "string" && v !== "" ? v : undefined);
const list = <T>(v: unknown): T[] => (Array.isArray(v) ? (v as T[]) : []);

export function materializeTemplate(projectName: string, templateId: string, template: Template): Outline {
  const beats: Beat[] = list<TemplateBeat>(template.beats).map((tb) => {
    const chapters = list<TemplateChapter>(tb?.chapters);
    const beatChapters: Chapter[] = chapters.length
      ? chapters.map((tc) => {
          const scenes: Scene[] = list<TemplateScene>(tc?.scenes).map((ts) => ({
            id: newId(),
            title: str(ts?.title) ?? "Scene",
            status: str(ts?.status) ?? "draft",
            ...(isMapping(ts?.metadata) ? { metadata: { ...(ts.metadata as Metadata) } } : {}),
          }));
          return { id: newId(), name: str(tc?.name) ?? "Chapter", ...(typeof tc?.notes === "string" ? { notes: tc.notes } : {}), scenes };
        })
      : [{ id: newId(), name: "New chapter", scenes: [] }];
    return { id: newId(), name: str(tb?.name) ?? "Beat", ...(typeof tb?.notes === "string" ? { notes: tb.notes } : {}), chapters: beatChapters };
  });
  return { name: projectName.trim(), templateId, beats };
}
