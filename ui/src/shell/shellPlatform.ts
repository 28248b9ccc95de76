// The window services the shell uses, behind one small interface so that the
// shell can be rendered in tests with a stand-in.

import { appVersion, CLOSE_REQUESTED, destroyWindow, listen, openDialog, openUrl, setWindowTitle } from "./platform";

export interface OpenFolderOptions {
  directory: true;
  multiple: false;
  defaultPath?: string;
  title?: string;
}

export interface ShellPlatform {
  appVersion(): Promise<string>;
  setWindowTitle(title: string): Promise<void>;
  destroyWindow(): Promise<void>;
  // Resolves once subscribed, with the function that unsubscribes.
  onCloseRequested(handler: () => void): Promise<() => Promise<void>>;
  openDialog(options: OpenFolderOptions): Promise<string | string[] | null>;
  openUrl(url: string): Promise<void>;
}

export const windowPlatform: ShellPlatform = {
  appVersion,
  setWindowTitle,
  destroyWindow,
  onCloseRequested: (handler) => listen<null>(CLOSE_REQUESTED, () => handler()),
  openDialog,
  openUrl,
};
