// The window services the shell uses, behind one small interface so that the
// shell can be rendered in tests with a stand-in.

import { invoke } from "./request";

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
  appVersion: () => invoke<string>("app_version"),
  setWindowTitle: async (title) => void (await invoke("set_title", { title })),
  destroyWindow: async () => void (await invoke("destroy_window")),
  onCloseRequested: () => Promise.reject(new Error("window events are not available")),
  openDialog: (options) => invoke("open_dialog", { ...options }),
  openUrl: async (url) => void (await invoke("open_url", { url })),
};
