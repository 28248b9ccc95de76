// Pure operations on the outline. Each takes an outline and returns a new
// one; the input is never changed. The reorder operations hand back the very
// same value when there is nothing to do, so callers can tell nothing moved.

import type { Beat, Chapter, FlatRow, Metadata, Outline, RowRef, Scene } from "./types";

export function newId(): string {
  return crypto.randomUUID();
}

export function newBeat(name = "New beat"): Beat {
  return { id: newId(), name, chapters: [] };
}

export function newChapter(name = "New chapter"): Chapter {
  return { id: newId(), name, scenes: [] };
}

export function newScene(title = "New scene"): Scene {
  return { id: newId(), title, status: "new" };
}

// ---- lookups ----

export function findScenePath(
  outline: Outline,
  sceneId: string,
): { beatId: string; chapterId: string; sceneId: string } | null {
  for (const beat of outline.beats) {
    for (const chapter of beat.chapters) {
      if (chapter.scenes.some((s) => s.id === sceneId)) return { beatId: beat.id, chapterId: chapter.id, sceneId };
    }
  }
  return null;
}

export function flattenOutline(outline: Outline): FlatRow[] {
  const rows: FlatRow[] = [];
  outline.beats.forEach((beat, b) => {
    const beatWbs = String(b + 1);
    rows.push({ kind: "beat", wbs: beatWbs, ref: { kind: "beat", beatId: beat.id }, name: beat.name, metadata: beat.metadata ?? {} });
    beat.chapters.forEach((chapter, c) => {
      const chapterWbs = `${beatWbs}.${c + 1}`;
      rows.push({
        kind: "chapter",
        wbs: chapterWbs,
        ref: { kind: "chapter", beatId: beat.id, chapterId: chapter.id },
        name: chapter.name,
        metadata: chapter.metadata ?? {},
      });
      chapter.scenes.forEach((scene, s) => {
        rows.push({
          kind: "scene",
          wbs: `${chapterWbs}.${s + 1}`,
          ref: { kind: "scene", beatId: beat.id, chapterId: chapter.id, sceneId: scene.id },
          name: scene.title,
          status: scene.status,
          metadata: scene.metadata ?? {},
        });
      });
    });
  });
  return rows;
}

export function computeDisplayNumbers(outline: Outline): Map<string, string> {
  const numbers = new Map<string, string>();
  outline.beats.forEach((beat, b) =>
    beat.chapters.forEach((chapter, c) =>
      chapter.scenes.forEach((scene, s) => numbers.set(scene.id, `${b + 1}.${c + 1}.${s + 1}`)),
    ),
  );
  return numbers;
}

// ---- helpers for rebuilding one branch ----

function withBeats(outline: Outline, beats: readonly Beat[]): Outline {
  return { ...outline, beats };
}

function mapBeat(outline: Outline, beatId: string, f: (beat: Beat) => Beat): Outline {
  return withBeats(outline, outline.beats.map((b) => (b.id === beatId ? f(b) : b)));
}

function mapChapter(outline: Outline, beatId: string, chapterId: string, f: (chapter: Chapter) => Chapter): Outline {
  return mapBeat(outline, beatId, (beat) => ({
    ...beat,
    chapters: beat.chapters.map((c) => (c.id === chapterId ? f(c) : c)),
  }));
}

function mapScenes(outline: Outline, f: (scene: Scene) => Scene): Outline {
  return withBeats(
    outline,
    outline.beats.map((beat) => ({
      ...beat,
      chapters: beat.chapters.map((chapter) => ({ ...chapter, scenes: chapter.scenes.map(f) })),
    })),
  );
}

function insertAt<T>(list: readonly T[], index: number, item: T): T[] {
  const copy = list.slice();
  copy.splice(Math.max(0, Math.min(index, copy.length)), 0, item);
  return copy;
}

function insertNear<T extends { id: string }>(list: readonly T[], siblingId: string, item: T, after: boolean): T[] {
  const at = list.findIndex((x) => x.id === siblingId);
  if (at < 0) return after ? [...list, item] : [item, ...list];
  return insertAt(list, after ? at + 1 : at, item);
}

function swap<T extends { id: string }>(list: readonly T[], id: string, delta: number): readonly T[] {
  const from = list.findIndex((x) => x.id === id);
  const to = from + delta;
  if (from < 0 || to < 0 || to >= list.length) return list;
  const copy = list.slice();
  [copy[from], copy[to]] = [copy[to]!, copy[from]!];
  return copy;
}

function reorder<T>(list: readonly T[], from: number, to: number): readonly T[] {
  if (from < 0 || from >= list.length || from === to) return list;
  const copy = list.slice();
  const [item] = copy.splice(from, 1);
  copy.splice(Math.max(0, Math.min(to, copy.length)), 0, item!);
  return copy;
}

// ---- adding and inserting ----

export function addBeat(outline: Outline, beat: Beat = newBeat()): Outline {
  return withBeats(outline, [...outline.beats, beat]);
}

export function addChapter(outline: Outline, beatId: string, chapter: Chapter = newChapter()): Outline {
  return mapBeat(outline, beatId, (b) => ({ ...b, chapters: [...b.chapters, chapter] }));
}

export function addScene(outline: Outline, beatId: string, chapterId: string, scene: Scene = newScene()): Outline {
  return mapChapter(outline, beatId, chapterId, (c) => ({ ...c, scenes: [...c.scenes, scene] }));
}

export function insertBeatAfter(outline: Outline, beatId: string, beat: Beat = newBeat()): Outline {
  return withBeats(outline, insertNear(outline.beats, beatId, beat, true));
}

export function insertBeatBefore(outline: Outline, beatId: string, beat: Beat = newBeat()): Outline {
  return withBeats(outline, insertNear(outline.beats, beatId, beat, false));
}

export function insertChapterAfter(outline: Outline, beatId: string, chapterId: string, chapter: Chapter = newChapter()): Outline {
  return mapBeat(outline, beatId, (b) => ({ ...b, chapters: insertNear(b.chapters, chapterId, chapter, true) }));
}

export function insertChapterBefore(outline: Outline, beatId: string, chapterId: string, chapter: Chapter = newChapter()): Outline {
  return mapBeat(outline, beatId, (b) => ({ ...b, chapters: insertNear(b.chapters, chapterId, chapter, false) }));
}

export function insertSceneAfter(outline: Outline, beatId: string, chapterId: string, sceneId: string, scene: Scene = newScene()): Outline {
  return mapChapter(outline, beatId, chapterId, (c) => ({ ...c, scenes: insertNear(c.scenes, sceneId, scene, true) }));
}

export function insertSceneBefore(outline: Outline, beatId: string, chapterId: string, sceneId: string, scene: Scene = newScene()): Outline {
  return mapChapter(outline, beatId, chapterId, (c) => ({ ...c, scenes: insertNear(c.scenes, sceneId, scene, false) }));
}

// ---- renaming, status and metadata ----

export function renameBeat(outline: Outline, beatId: string, name: string): Outline {
  return mapBeat(outline, beatId, (b) => ({ ...b, name }));
}

export function renameChapter(outline: Outline, beatId: string, chapterId: string, name: string): Outline {
  return mapChapter(outline, beatId, chapterId, (c) => ({ ...c, name }));
}

export function renameScene(outline: Outline, sceneId: string, title: string): Outline {
  return mapScenes(outline, (s) => (s.id === sceneId ? { ...s, title } : s));
}

export function setSceneStatus(outline: Outline, sceneId: string, status: string): Outline {
  return mapScenes(outline, (s) => (s.id === sceneId ? { ...s, status } : s));
}

function withMetadata<T extends { metadata?: Metadata }>(node: T, key: string, value: string): T {
  return { ...node, metadata: { ...(node.metadata ?? {}), [key]: value } };
}

export function setNodeMetadata(outline: Outline, ref: RowRef, key: string, value: string): Outline {
  switch (ref.kind) {
    case "beat":
      return mapBeat(outline, ref.beatId, (b) => withMetadata(b, key, value));
    case "chapter":
      return mapChapter(outline, ref.beatId, ref.chapterId, (c) => withMetadata(c, key, value));
    case "scene":
      return mapChapter(outline, ref.beatId, ref.chapterId, (c) => ({
        ...c,
        scenes: c.scenes.map((s) => (s.id === ref.sceneId ? withMetadata(s, key, value) : s)),
      }));
  }
}

// ---- deleting ----

export function deleteBeat(outline: Outline, beatId: string): Outline {
  return withBeats(outline, outline.beats.filter((b) => b.id !== beatId));
}

export function deleteChapter(outline: Outline, beatId: string, chapterId: string): Outline {
  return mapBeat(outline, beatId, (b) => ({ ...b, chapters: b.chapters.filter((c) => c.id !== chapterId) }));
}

export function deleteScene(outline: Outline, beatId: string, chapterId: string, sceneId: string): Outline {
  return mapChapter(outline, beatId, chapterId, (c) => ({ ...c, scenes: c.scenes.filter((s) => s.id !== sceneId) }));
}

// ---- moving ----

export function moveBeat(outline: Outline, beatId: string, delta: number): Outline {
  const beats = swap(outline.beats, beatId, delta);
  return beats === outline.beats ? outline : withBeats(outline, beats);
}

export function moveChapter(outline: Outline, beatId: string, chapterId: string, delta: number): Outline {
  const beat = outline.beats.find((b) => b.id === beatId);
  if (!beat) return outline;
  const chapters = swap(beat.chapters, chapterId, delta);
  return chapters === beat.chapters ? outline : mapBeat(outline, beatId, (b) => ({ ...b, chapters }));
}

export function moveScene(outline: Outline, beatId: string, chapterId: string, sceneId: string, delta: number): Outline {
  const chapter = outline.beats.find((b) => b.id === beatId)?.chapters.find((c) => c.id === chapterId);
  if (!chapter) return outline;
  const scenes = swap(chapter.scenes, sceneId, delta);
  return scenes === chapter.scenes ? outline : mapChapter(outline, beatId, chapterId, (c) => ({ ...c, scenes }));
}

export function reorderBeats(outline: Outline, from: number, to: number): Outline {
  const beats = reorder(outline.beats, from, to);
  return beats === outline.beats ? outline : withBeats(outline, beats);
}

export function reorderChapters(outline: Outline, beatId: string, from: number, to: number): Outline {
  const beat = outline.beats.find((b) => b.id === beatId);
  if (!beat) return outline;
  const chapters = reorder(beat.chapters, from, to);
  return chapters === beat.chapters ? outline : mapBeat(outline, beatId, (b) => ({ ...b, chapters }));
}

export function reorderScenes(outline: Outline, beatId: string, chapterId: string, from: number, to: number): Outline {
  const chapter = outline.beats.find((b) => b.id === beatId)?.chapters.find((c) => c.id === chapterId);
  if (!chapter) return outline;
  const scenes = reorder(chapter.scenes, from, to);
  return scenes === chapter.scenes ? outline : mapChapter(outline, beatId, chapterId, (c) => ({ ...c, scenes }));
}

// Moves a scene into another chapter (or elsewhere in its own). A missing
// scene or target chapter leaves the outline as it is, so a move can never
// lose a scene.
export function moveSceneTo(outline: Outline, sceneId: string, beatId: string, chapterId: string, index: number): Outline {
  const path = findScenePath(outline, sceneId);
  const target = outline.beats.find((b) => b.id === beatId)?.chapters.find((c) => c.id === chapterId);
  if (!path || !target) return outline;
  const scene = outline.beats
    .find((b) => b.id === path.beatId)!
    .chapters.find((c) => c.id === path.chapterId)!
    .scenes.find((s) => s.id === sceneId)!;
  let removed = false;
  const without = withBeats(
    outline,
    outline.beats.map((b) => ({
      ...b,
      chapters: b.chapters.map((c) => {
        if (removed) return c;
        const at = c.scenes.findIndex((s) => s.id === sceneId);
        if (at < 0) return c;
        removed = true;
        return { ...c, scenes: c.scenes.filter((_, i) => i !== at) };
      }),
    })),
  );
  return mapChapter(without, beatId, chapterId, (c) => ({ ...c, scenes: insertAt(c.scenes, index, scene) }));
}

export function moveChapterTo(outline: Outline, chapterId: string, beatId: string, index: number): Outline {
  const source = outline.beats.find((b) => b.chapters.some((c) => c.id === chapterId));
  if (!source || !outline.beats.some((b) => b.id === beatId)) return outline;
  const chapter = source.chapters.find((c) => c.id === chapterId)!;
  const without = mapBeat(outline, source.id, (b) => {
    const at = b.chapters.findIndex((c) => c.id === chapterId);
    return { ...b, chapters: b.chapters.filter((_, i) => i !== at) };
  });
  return mapBeat(without, beatId, (b) => ({ ...b, chapters: insertAt(b.chapters, index, chapter) }));
}
