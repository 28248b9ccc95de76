// The one shared editor-preferences store of the window, as a React hook.
// Every text view (editor, manuscript reader, snapshot reader) reads it here.

import { useSyncExternalStore } from "react";
import { createEditorPrefsStore, type EditorPrefs, type EditorPrefsStore } from "../editorPrefs";

let shared: EditorPrefsStore | null = null;

export function editorPrefsStore(): EditorPrefsStore {
  if (!shared) {
    const store = createEditorPrefsStore();
    // Another window of the app changed a preference.
    window.addEventListener("storage", (e) => store.storageChanged(e.key));
    shared = store;
  }
  return shared;
}

export function useEditorPrefs(): [EditorPrefs, EditorPrefsStore["set"]] {
  const store = editorPrefsStore();
  const prefs = useSyncExternalStore(store.subscribe, store.get);
  return [prefs, store.set];
}
