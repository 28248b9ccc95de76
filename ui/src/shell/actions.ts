// Every keyboard action of the shell in one table: its name, the keys that
// run it, when it applies and what it does. Find in project (⌘⇧F), mark
// navigation (⌘⇧] ⌘⇧[) and the Focus keys join this table with the panel,
// the editor and the timer that carry them out.

import type { ViewId } from "./views";

export interface KeyPress {
  key: string;
  code?: string;
  metaKey: boolean;
  ctrlKey: boolean;
  shiftKey: boolean;
  altKey: boolean;
}

// What the actions need to know about the shell at the moment of the press.
export interface ActionState {
  view: ViewId;
  distractionFree: boolean;
  welcomeOpen: boolean;
  // The dialog Esc would close, topmost first; null when none is open.
  escapable: EscapableDialog | null;
}

export type EscapableDialog = "settings" | "shortcuts" | "quickOpen" | "deleteProject";

// What the actions can do to the shell.
export interface ShellCommands {
  toggleSettings(): void;
  toggleShortcuts(): void;
  toggleQuickOpen(): void;
  switchView(view: ViewId): void;
  toggleDistractionFree(): void;
  leaveDistractionFree(): void;
  toggleSidebar(): void;
  closeDialog(dialog: EscapableDialog): void;
  startNewProjectFromWelcome(): void;
}

export interface Action {
  name: string;
  // As the keyboard-shortcuts dialog writes it.
  keys: string;
  matches(press: KeyPress): boolean;
  applies(state: ActionState): boolean;
  perform(shell: ShellCommands, state: ActionState): void;
}

// ⌘ is the Command key or the Control key: either one is accepted.
const command = (p: KeyPress) => p.metaKey || p.ctrlKey;
const plain = (p: KeyPress) => !p.metaKey && !p.ctrlKey && !p.altKey && !p.shiftKey;
const letter = (p: KeyPress, l: string) => p.key.toLowerCase() === l || p.code === `Key${l.toUpperCase()}`;
const always = () => true;

function viewKey(digit: string, view: ViewId): Action {
  return {
    name: `switch to ${view}`,
    keys: `⌘${digit}`,
    matches: (p) => command(p) && !p.altKey && !p.shiftKey && (p.key === digit || p.code === `Digit${digit}`),
    applies: always,
    perform: (shell) => shell.switchView(view),
  };
}

export const ACTIONS: readonly Action[] = [
  {
    name: "close dialog",
    keys: "Esc",
    matches: (p) => p.key === "Escape" && plain(p),
    applies: (s) => s.escapable !== null,
    perform: (shell, s) => shell.closeDialog(s.escapable!),
  },
  {
    name: "leave distraction-free mode",
    keys: "Esc",
    matches: (p) => p.key === "Escape" && plain(p),
    applies: (s) => s.view === "editor" && s.distractionFree,
    perform: (shell) => shell.leaveDistractionFree(),
  },
  {
    name: "start a new project",
    keys: "Enter",
    matches: (p) => p.key === "Enter" && plain(p),
    applies: (s) => s.welcomeOpen,
    perform: (shell) => shell.startNewProjectFromWelcome(),
  },
  {
    name: "settings",
    keys: "⌘,",
    matches: (p) => command(p) && (p.key === "," || p.code === "Comma"),
    applies: always,
    perform: (shell) => shell.toggleSettings(),
  },
  {
    name: "keyboard shortcuts",
    keys: "⌘/",
    matches: (p) => command(p) && (p.key === "/" || p.code === "Slash"),
    applies: always,
    perform: (shell) => shell.toggleShortcuts(),
  },
  {
    // With Shift, ⌘⇧P belongs to Focus.
    name: "quick open",
    keys: "⌘P",
    matches: (p) => command(p) && !p.shiftKey && letter(p, "p"),
    applies: always,
    perform: (shell) => shell.toggleQuickOpen(),
  },
  viewKey("1", "focus"),
  viewKey("2", "editor"),
  viewKey("3", "outline"),
  viewKey("4", "dashboard"),
  {
    name: "distraction-free mode",
    keys: "⌘.",
    matches: (p) => command(p) && (p.key === "." || p.code === "Period"),
    applies: (s) => s.view === "editor",
    perform: (shell) => shell.toggleDistractionFree(),
  },
  {
    name: "show or hide editor sidebar",
    keys: "⌘\\",
    matches: (p) => command(p) && (p.key === "\\" || p.code === "Backslash"),
    applies: (s) => s.view === "editor",
    perform: (shell) => shell.toggleSidebar(),
  },
];

export function actionFor(press: KeyPress, state: ActionState): Action | undefined {
  return ACTIONS.find((a) => a.matches(press) && a.applies(state));
}
