// Prints two figures of the real window (never fails a build):
//  - the median round trip of `get_profile` from the page through the bridge;
//  - the time from process start to a ready page (the first screen has the
//    Host's answers), from the kernel's start time of the process to the
//    page's performance mark.
// Run against a release build: LORVANE_BINARY=build/release/lorvane.
import { execFileSync, execSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchApp, startDisplay } from "../lib/app.js";

const LAUNCHES = 7;
const BATCHES = 50;
const PER_BATCH = 100;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// Process start as wall-clock milliseconds. The start tick in /proc/PID/stat
// counts from boot; /proc/uptime read at the same moment as Date.now() turns
// it into an age (the boot time in /proc/stat is rounded to whole seconds, too
// coarse for this).
function processStartMs(pid) {
  const now = Date.now();
  const uptimeSeconds = Number(readFileSync("/proc/uptime", "utf8").split(" ")[0]);
  const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
  const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
  const startSeconds = Number(fields[19]) / 100; // field 22, in USER_HZ ticks
  return now - (uptimeSeconds - startSeconds) * 1000;
}

async function startupMs() {
  const app = await launchApp();
  try {
    await app.ready();
    const readyAt = await app.driver.executeScript(
      "const m = performance.getEntriesByName('lorvane-ready')[0]; return m ? performance.timeOrigin + m.startTime : null;",
    );
    return readyAt - processStartMs(app.pid);
  } finally {
    await app.stop();
  }
}

async function roundTripMs() {
  const app = await launchApp();
  try {
    await app.ready();
    return await app.driver.executeAsyncScript(
      `const [batches, perBatch, done] = arguments;
       const bridge = window.webkit.messageHandlers.lorvane;
       const request = { cmd: "get_profile", args: {} };
       (async () => {
         for (let i = 0; i < 500; i++) await bridge.postMessage(request);
         const means = [];
         for (let b = 0; b < batches; b++) {
           const start = performance.now();
           for (let i = 0; i < perBatch; i++) await bridge.postMessage(request);
           means.push((performance.now() - start) / perBatch);
         }
         done(means);
       })();`,
      BATCHES,
      PER_BATCH,
    );
  } finally {
    await app.stop();
  }
}

// The same loop in an empty WebKitGTK window with a do-nothing reply handler,
// measured now on this machine: the floor under our figure.
async function rawRoundTripMs() {
  const dir = mkdtempSync(path.join(tmpdir(), "lorvane-raw-"));
  try {
    const source = path.join(path.dirname(fileURLToPath(import.meta.url)), "raw_round_trip.c");
    const flags = execSync("pkg-config --cflags --libs webkit2gtk-4.1", { encoding: "utf8" }).trim().split(/\s+/);
    execFileSync("cc", ["-O2", "-w", source, "-o", path.join(dir, "raw"), ...flags]);
    const { name } = await startDisplay();
    const out = execFileSync(path.join(dir, "raw"), {
      env: { ...process.env, DISPLAY: name, HOME: dir, XDG_CACHE_HOME: dir, XDG_DATA_HOME: dir, NO_AT_BRIDGE: "1" },
      encoding: "utf8",
      timeout: 60000,
    });
    return Number(/rt: ([\d.]+)/.exec(out)[1]);
  } catch {
    return null;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

const starts = [];
for (let i = 0; i < LAUNCHES; i++) starts.push(await startupMs());
const trips = await roundTripMs();
const raw = await rawRoundTripMs();

console.log(`get_profile round trip from the page: median ${median(trips).toFixed(3)} ms ` +
  `(${BATCHES} batches of ${PER_BATCH}; budget 0.25 ms; ` +
  `raw WebKitGTK reply handler now: ${raw === null ? "not measured" : raw.toFixed(3) + " ms"})`);
console.log(`process start to ready page: median ${median(starts).toFixed(0)} ms ` +
  `(${LAUNCHES} launches: ${starts.map((s) => s.toFixed(0)).join(", ")}; budget 1000 ms)`);
process.exit(0);
