// The outline of a project as the UI holds it: an immutable value that only
// the pure operations of this folder change.

export type Metadata = Readonly<Record<string, string>>;

export interface Scene {
  readonly id: string;
  readonly title: string;
  readonly status: string;
  readonly metadata?: Metadata;
}

export interface Chapter {
  readonly id: string;
  readonly name: string;
  readonly notes?: string;
  readonly metadata?: Metadata;
  readonly scenes: readonly Scene[];
}

export interface Beat {
  readonly id: string;
  readonly name: string;
  readonly notes?: string;
  readonly metadata?: Metadata;
  readonly chapters: readonly Chapter[];
}

export interface Column {
  readonly key: string;
  readonly label: string;
  readonly visible: boolean;
}

export interface BookInfo {
  readonly workingTitle?: string;
  readonly subtitle?: string;
  readonly firstName?: string;
  readonly lastName?: string;
  readonly author?: string;
  readonly addressLine1?: string;
  readonly addressLine2?: string;
  readonly phone?: string;
  readonly email?: string;
  readonly blurb?: string;
  readonly targetWords?: number;
}

export interface Outline {
  readonly name: string;
  readonly templateId?: string;
  readonly beats: readonly Beat[];
  readonly columns?: readonly Column[];
  readonly book?: BookInfo;
}

export const SCENE_STATUSES = ["new", "draft", "revising", "final", "archived"] as const;
export type SceneStatus = (typeof SCENE_STATUSES)[number];

export type RowRef =
  | { readonly kind: "beat"; readonly beatId: string }
  | { readonly kind: "chapter"; readonly beatId: string; readonly chapterId: string }
  | { readonly kind: "scene"; readonly beatId: string; readonly chapterId: string; readonly sceneId: string };

export interface FlatRow {
  readonly kind: "beat" | "chapter" | "scene";
  readonly wbs: string;
  readonly ref: RowRef;
  readonly name: string;
  readonly status?: string;
  readonly metadata: Metadata;
}
