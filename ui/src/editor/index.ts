export * from "./palette";
export * from "./editorialMarks";
export { sceneSchema, sceneExtensions, StandaloneNote, EditorialHighlight, STANDALONE_NOTE_CLASS } from "./schema";
export { sceneTextToDoc, sceneMarkdown } from "./textToDoc";
export { docToSceneText, SceneTextSerializer } from "./docToText";
