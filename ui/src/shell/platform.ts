// Typed wrappers for the services of the window system: native dialogs, the
// system opener, the application version, the window itself and Host events.
// They exist only inside the Lorvane window; the stdio server refuses them.
import { invoke } from "./request";

export interface OpenDialogOptions {
  directory?: boolean;
  multiple?: boolean;
  defaultPath?: string;
  title?: string;
}

export interface DialogFilter {
  name: string;
  extensions: string[];
}

export interface SaveDialogOptions {
  title?: string;
  defaultPath?: string;
  filters?: DialogFilter[];
}

// A path, a list of paths when `multiple` is set, or null when cancelled.
// A folder chosen here becomes a destination the Host lets the UI write into.
export function openDialog(options: OpenDialogOptions = {}): Promise<string | string[] | null> {
  return invoke("open_dialog", { ...options });
}

// The chosen path, or null when cancelled. The path becomes writable for
// save_bytes for the rest of the run.
export function saveDialog(options: SaveDialogOptions = {}): Promise<string | null> {
  return invoke("save_dialog", { ...options });
}

// Opens an https:// address, or a folder (path or file:// address), with the
// desktop's default handler.
export function openUrl(url: string): Promise<void> {
  return invoke("open_url", { url });
}

export function appVersion(): Promise<string> {
  return invoke("app_version");
}

export function setWindowTitle(title: string): Promise<void> {
  return invoke("set_title", { title });
}

// Closes the window for good; the process ends with it. Closing this way is
// not a close request, so the Host does not hold it back.
export function destroyWindow(): Promise<void> {
  return invoke("destroy_window");
}

export type EventHandler<T> = (payload: T) => void;
export type Unlisten = () => Promise<void>;

export const CLOSE_REQUESTED = "lorvane://close-requested";

type Deliver = (event: string, ids: number[], payload: unknown) => void;

declare global {
  interface Window {
    // The Host calls this to deliver an event to the listeners it knows of.
    __lorvaneEvent?: Deliver;
  }
}

const handlers = new Map<number, EventHandler<unknown>>();

function installDelivery(): void {
  if (window.__lorvaneEvent) return;
  window.__lorvaneEvent = (_event, ids, payload) => {
    for (const id of ids) {
      const handler = handlers.get(id);
      if (!handler) continue;
      try {
        handler(payload);
      } catch (e) {
        console.error("event handler failed:", e);
      }
    }
  };
}

// Subscribes to a named Host event; the returned function unsubscribes.
export async function listen<T>(event: string, handler: EventHandler<T>): Promise<Unlisten> {
  installDelivery();
  const id = await invoke<number>("subscribe_event", { event });
  handlers.set(id, handler as EventHandler<unknown>);
  return async () => {
    if (!handlers.delete(id)) return;
    await invoke("unsubscribe_event", { id });
  };
}
