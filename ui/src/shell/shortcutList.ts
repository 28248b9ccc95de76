// What the keyboard-shortcuts dialog lists, section by section.

export interface ShortcutRow {
  keys: string;
  label: string;
}

export interface ShortcutSection {
  title: string;
  rows: readonly ShortcutRow[];
}

export const SHORTCUT_SECTIONS: readonly ShortcutSection[] = [
  {
    title: "Writing",
    rows: [
      { keys: "⌘B", label: "bold" },
      { keys: "⌘I", label: "italic" },
      { keys: "⌘Z", label: "undo" },
      { keys: "⌘⇧Z", label: "redo" },
    ],
  },
  {
    title: "Editorial",
    rows: [
      { keys: "⌘⇧X", label: "strikethrough" },
      { keys: "⌘⇧H", label: "highlight" },
      { keys: "⌘⇧M", label: "comment or note" },
    ],
  },
  {
    title: "Snapshots",
    rows: [
      { keys: "⌘⇧K", label: "take snapshot" },
      { keys: "⌘⇧]", label: "next open mark" },
      { keys: "⌘⇧[", label: "previous open mark" },
    ],
  },
  {
    title: "Focus",
    rows: [
      { keys: "⌘⇧P", label: "start Focus session here" },
      { keys: "⌘⇧I", label: "send current work to Focus" },
      { keys: "⌘⇧Y", label: "start suggested session" },
      { keys: "⌘⇧N", label: "dismiss suggested session" },
    ],
  },
  {
    title: "Markdown",
    rows: [
      { keys: "# ␣", label: "heading (repeat # for H2, H3, …)" },
      { keys: "- ␣", label: "bullet list" },
      { keys: "1. ␣", label: "numbered list" },
      { keys: "> ␣", label: "blockquote" },
      { keys: "*** ↩", label: "scene break" },
      { keys: "``` ↩", label: "code block" },
    ],
  },
  {
    title: "Navigation",
    rows: [
      { keys: "⌘P", label: "quick open by name or WBS" },
      { keys: "⌘⇧F", label: "find in project" },
      { keys: "⌘F", label: "find in document" },
    ],
  },
  {
    title: "Tabs",
    rows: [
      { keys: "⌘1", label: "Focus" },
      { keys: "⌘2", label: "Editor" },
      { keys: "⌘3", label: "Planner" },
      { keys: "⌘4", label: "Dashboard" },
    ],
  },
  {
    title: "Modes",
    rows: [
      { keys: "⌘.", label: "distraction-free mode" },
      { keys: "⌘\\", label: "show or hide editor sidebar" },
      { keys: "⌘,", label: "settings" },
      { keys: "⌘/", label: "keyboard shortcuts" },
    ],
  },
];
