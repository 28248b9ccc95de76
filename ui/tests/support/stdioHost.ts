// Drives `lorvane --serve-stdio` for integration tests: one JSON request per
// line in, one reply per line out, matched by id. Each host runs with a fresh
// temporary HOME and XDG_DATA_HOME, so nothing touches the developer's data.

import { spawn, type ChildProcessWithoutNullStreams } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { HostError, setTransport, webViewTransport, type CommandArgs, type Transport } from "../../src/shell/request";

export const hostBinary = resolve(__dirname, "../..", process.env.LORVANE_BINARY ?? "../build/test/lorvane");

export interface StdioHost extends Transport {
  home: string;
  stop(): Promise<void>;
}

export function startHost(env: Record<string, string> = {}): StdioHost {
  const home = mkdtempSync(join(tmpdir(), "lorvane-ui-"));
  const child: ChildProcessWithoutNullStreams = spawn(hostBinary, ["--serve-stdio"], {
    env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data"), LORVANE_PROFILE: "", ...env },
  });
  child.stderr.resume();
  const pending = new Map<number, { resolve: (v: unknown) => void; reject: (e: unknown) => void }>();
  let nextId = 1;
  createInterface({ input: child.stdout }).on("line", (line) => {
    const reply = JSON.parse(line) as { id: number; ok?: unknown; err?: string };
    const waiter = pending.get(reply.id);
    if (!waiter) return;
    pending.delete(reply.id);
    if ("err" in reply) waiter.reject(new HostError(String(reply.err)));
    else waiter.resolve(reply.ok);
  });
  const exited = new Promise<void>((done) => child.on("exit", () => done()));
  child.on("exit", () => {
    for (const w of pending.values()) w.reject(new Error("lorvane --serve-stdio exited"));
    pending.clear();
  });
  return {
    home,
    request(cmd: string, args: CommandArgs) {
      const id = nextId++;
      return new Promise((res, rej) => {
        pending.set(id, { resolve: res, reject: rej });
        child.stdin.write(JSON.stringify({ id, cmd, args }) + "\n");
      });
    },
    async stop() {
      child.stdin.end();
      await exited;
      rmSync(home, { recursive: true, force: true });
      setTransport(webViewTransport);
    },
  };
}
