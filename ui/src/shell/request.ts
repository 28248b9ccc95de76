// The one way the UI reaches the Host: a command name and one object of
// arguments in, one JSON value out, or a rejection carrying the Host's error
// text. Everything else in the UI goes through typed wrappers built on this.

export type CommandArgs = Record<string, unknown>;

export interface Transport {
  request(cmd: string, args: CommandArgs): Promise<unknown>;
}

// The Host registers its handler "with reply": postMessage returns a promise
// that resolves with the command's JSON result or rejects with an Error whose
// message is the Host's error text.
interface WebKitBridge {
  postMessage(message: unknown): Promise<unknown>;
}

declare global {
  interface Window {
    webkit?: { messageHandlers?: Record<string, WebKitBridge | undefined> };
  }
}

// A failed command: `message` is the Host's error text, unchanged.
export class HostError extends Error {
  constructor(message: string) {
    super(message);
    this.name = "HostError";
  }
}

// The message crosses into the Host as JSON. A typed array would arrive as an
// object keyed by index, so byte arguments (save_bytes' `data`) travel as plain
// arrays of numbers, which the Host decodes byte for byte.
function toWire(args: CommandArgs): CommandArgs {
  let out: CommandArgs | undefined;
  for (const [key, value] of Object.entries(args)) {
    if (ArrayBuffer.isView(value) || value instanceof ArrayBuffer) {
      out ??= { ...args };
      const bytes =
        value instanceof ArrayBuffer
          ? new Uint8Array(value)
          : new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
      out[key] = Array.from(bytes);
    }
  }
  return out ?? args;
}

function errorText(reason: unknown): string {
  if (reason instanceof Error) return reason.message;
  return String(reason);
}

// The web view's script message handler, registered by the Host with reply.
export const webViewTransport: Transport = {
  async request(cmd, args) {
    const bridge = window.webkit?.messageHandlers?.lorvane;
    if (!bridge) throw new HostError("not running inside the Lorvane window");
    try {
      return await bridge.postMessage({ cmd, args: toWire(args) });
    } catch (reason) {
      throw new HostError(errorText(reason));
    }
  },
};

let transport: Transport = webViewTransport;

// Integration tests swap in a transport that talks to `lorvane --serve-stdio`.
export function setTransport(next: Transport): void {
  transport = next;
}

export function invoke<T>(cmd: string, args: CommandArgs = {}): Promise<T> {
  return transport.request(cmd, args) as Promise<T>;
}
