// The one way the UI reaches the Host: a command name and one object of
// arguments in, one JSON value out, or a rejection carrying the Host's error
// text. Everything else in the UI goes through typed wrappers built on this.

export type CommandArgs = Record<string, unknown>;

export interface Transport {
  request(cmd: string, args: CommandArgs): Promise<unknown>;
}

interface WebKitBridge {
  postMessage(message: unknown): Promise<unknown>;
}

declare global {
  interface Window {
    webkit?: { messageHandlers?: Record<string, WebKitBridge | undefined> };
  }
}

// The web view's script message handler registered by the Host with reply.
export const webViewTransport: Transport = {
  async request(cmd, args) {
    const bridge = window.webkit?.messageHandlers?.lorvane;
    if (!bridge) throw new Error("not running inside the Lorvane window");
    const reply = (await bridge.postMessage({ cmd, args })) as
      | { ok: unknown }
      | { err: string };
    if ("err" in reply) throw new HostError(reply.err);
    return reply.ok;
  },
};

// A failed command: `message` is the Host's error text, unchanged.
export class HostError extends Error {
  constructor(message: string) {
    super(message);
    this.name = "HostError";
  }
}

let transport: Transport = webViewTransport;

// Integration tests swap in a transport that talks to `lorvane --serve-stdio`.
export function setTransport(next: Transport): void {
  transport = next;
}

export function invoke<T>(cmd: string, args: CommandArgs = {}): Promise<T> {
  return transport.request(cmd, args) as Promise<T>;
}
