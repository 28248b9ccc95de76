// The web-view transport against a stand-in for WebKit's reply handler: what
// the page hands the Host, and how the Host's answers reach the caller.
import { afterEach, describe, expect, test } from "vitest";
import { HostError, invoke, setTransport, webViewTransport } from "./request";

type Post = (message: unknown) => Promise<unknown>;

function withBridge(post: Post): unknown[] {
  const sent: unknown[] = [];
  (globalThis as { window?: unknown }).window = {
    webkit: {
      messageHandlers: {
        lorvane: {
          postMessage: (message: unknown) => {
            sent.push(message);
            return post(message);
          },
        },
      },
    },
  };
  setTransport(webViewTransport);
  return sent;
}

afterEach(() => {
  delete (globalThis as { window?: unknown }).window;
});

describe("webViewTransport", () => {
  test("sends {cmd, args} and resolves with the reply value", async () => {
    const sent = withBridge(async () => ({ path: "/home/a/Lorvane", is_custom: false }));
    await expect(invoke("get_storage_path")).resolves.toEqual({ path: "/home/a/Lorvane", is_custom: false });
    expect(sent).toEqual([{ cmd: "get_storage_path", args: {} }]);
  });

  test.each([
    ["an Error from WebKit", new Error("invalid project name"), "invalid project name"],
    ["a bare string", "command nope not found", "command nope not found"],
  ])("a rejection with %s becomes a HostError carrying the Host's text", async (_, reason, text) => {
    withBridge(() => Promise.reject(reason));
    const failure = await invoke("load_scene", { project: "" }).catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(HostError);
    expect((failure as HostError).message).toBe(text);
  });

  test("byte arrays travel as plain arrays of numbers, every byte unchanged", async () => {
    const sent = withBridge(async () => null);
    const bytes = new Uint8Array(256).map((_, i) => i);
    const view = new Uint8Array(bytes.buffer, 10, 3);
    await invoke("save_bytes", { path: "/tmp/a.docx", data: bytes });
    await invoke("save_bytes", { path: "/tmp/b.docx", data: view });
    await invoke("save_bytes", { path: "/tmp/c.docx", data: bytes.buffer });
    const data = sent.map((m) => (m as { args: { data: unknown } }).args.data);
    expect(data[0]).toEqual(Array.from({ length: 256 }, (_, i) => i));
    expect(data[1]).toEqual([10, 11, 12]);
    expect(data[2]).toEqual(data[0]);
    // What crosses the bridge is JSON; a typed array would become an object.
    expect(JSON.parse(JSON.stringify(data[1]))).toEqual([10, 11, 12]);
  });

  test("outside the window the request fails instead of hanging", async () => {
    (globalThis as { window?: unknown }).window = {};
    setTransport(webViewTransport);
    await expect(invoke("get_profile")).rejects.toThrow("not running inside the Lorvane window");
  });
});
