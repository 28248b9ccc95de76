// Starts the built app in its real window: a private Xvfb display, a private
// HOME and XDG_DATA_HOME, and WebKitWebDriver launching the binary with
// --automation so the session drives the main window's own web view.
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, readlinkSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { Builder, until, By } from "selenium-webdriver";

const here = path.dirname(fileURLToPath(import.meta.url));
export const binary = path.resolve(process.env.LORVANE_BINARY ?? path.join(here, "../../build/test/lorvane"));

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// One Xvfb for the whole run; -displayfd lets the server pick a free display.
let display;
export async function startDisplay() {
  if (display) return display;
  const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "ignore", "pipe"],
  });
  const number = await new Promise((resolve, reject) => {
    let text = "";
    server.stdio[3].on("data", (chunk) => {
      text += chunk;
      if (text.includes("\n")) resolve(text.trim());
    });
    server.on("exit", (code) => reject(new Error(`Xvfb exited with ${code}`)));
  });
  // Neither the server nor its pipe may keep the test process alive.
  server.stdio[3].destroy();
  server.unref();
  display = { name: `:${number}`, stop: () => server.kill() };
  process.on("exit", () => server.kill());
  return display;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on("error", reject);
  });
}

async function waitForDriver(port, driverProcess) {
  for (let i = 0; i < 200; i++) {
    if (driverProcess.exitCode !== null) throw new Error("WebKitWebDriver exited early");
    try {
      const reply = await fetch(`http://127.0.0.1:${port}/status`);
      if (reply.ok) return;
    } catch {
      // not listening yet
    }
    await sleep(25);
  }
  throw new Error("WebKitWebDriver did not start");
}

// The app process launched by the driver: the one running our binary with our HOME.
export function findAppPid(home) {
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (readlinkSync(`/proc/${entry}/exe`) !== binary) continue;
      const environ = readFileSync(`/proc/${entry}/environ`, "utf8").split("\0");
      if (environ.includes(`HOME=${home}`)) return Number(entry);
    } catch {
      // gone, or not ours to read
    }
  }
  return null;
}

export function isRunning(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    // A zombie has ended; only its parent has not collected it yet.
    return !/^\d+ \(.*\) Z /.test(stat);
  } catch {
    return false;
  }
}

export async function waitUntil(predicate, timeoutMs, what) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    try {
      if (await predicate()) return;
    } catch (e) {
      // WebKitWebDriver can report an element as stale (even from
      // findElements) while React replaces the nodes it was looking at:
      // the page is still changing, so look again.
      if (e?.name !== "StaleElementReferenceError") throw e;
    }
    await sleep(20);
  }
  throw new Error(`timed out waiting for ${what}`);
}

// Launches the app and opens a WebDriver session on its window. `log()` is
// everything the app and the driver wrote to standard error so far.
export async function launchApp({ env = {} } = {}) {
  const { name } = await startDisplay();
  const home = mkdtempSync(path.join(tmpdir(), "lorvane-e2e-"));
  const port = await freePort();
  const childEnv = {
    PATH: process.env.PATH,
    LANG: process.env.LANG ?? "C.UTF-8",
    HOME: home,
    XDG_DATA_HOME: path.join(home, ".local/share"),
    XDG_CONFIG_HOME: path.join(home, ".config"),
    XDG_CACHE_HOME: path.join(home, ".cache"),
    XDG_RUNTIME_DIR: home,
    DISPLAY: name,
    // The sanitised build: GTK and WebKit keep caches alive until exit.
    ASAN_OPTIONS: "detect_leaks=0",
    NO_AT_BRIDGE: "1",
    // WebKit's helper processes outlive the app for a moment; without a
    // shader cache they have nothing left to write into the temporary home.
    MESA_SHADER_CACHE_DISABLE: "true",
    // No session bus here: GTK's dialogs keep their settings in memory.
    GSETTINGS_BACKEND: "memory",
    ...env,
  };
  const driverProcess = spawn("WebKitWebDriver", [`--port=${port}`], {
    env: childEnv,
    stdio: ["ignore", "pipe", "pipe"],
  });
  let log = "";
  driverProcess.stdout.on("data", (chunk) => (log += chunk));
  driverProcess.stderr.on("data", (chunk) => (log += chunk));
  const startedAt = Date.now();
  await waitForDriver(port, driverProcess);

  const driver = await new Builder()
    .usingServer(`http://127.0.0.1:${port}`)
    .withCapabilities({
      browserName: "Lorvane",
      "webkitgtk:browserOptions": { binary, args: ["--automation"] },
    })
    .build();
  const pid = findAppPid(home);

  const app = {
    driver,
    home,
    pid,
    startedAt,
    log: () => log,
    // The first screen has its answer from the Host.
    async ready() {
      const main = await driver.wait(until.elementLocated(By.css("main[data-ready='true']")), 15000);
      return main;
    },
    async stop() {
      try {
        await driver.quit();
      } catch {
        // the window may already be gone
      }
      driverProcess.kill();
      if (app.pid && isRunning(app.pid)) process.kill(app.pid, "SIGKILL");
      // WebKit's helper processes outlive the app for a moment and may still
      // be writing their shader cache: retry instead of failing the test.
      rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    },
  };
  return app;
}

// Real X11 input to the app's window (see x11_input.py).
export async function x11(command, ...args) {
  const { name } = await startDisplay();
  return execFileSync("python3", [path.join(here, "x11_input.py"), command, ...args.map(String)], {
    env: { ...process.env, DISPLAY: name },
    encoding: "utf8",
  });
}

// Calls the Host from the page through the raw bridge: resolves with
// {ok: value} or {err: message} as the page saw them.
export function bridgeRequest(driver, cmd, args = {}) {
  return driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     window.webkit.messageHandlers.lorvane.postMessage({ cmd: arguments[0], args: arguments[1] })
       .then((ok) => done({ ok: ok === undefined ? "undefined" : ok }),
             (e) => done({ err: e instanceof Error ? e.message : "not an Error: " + String(e) }));`,
    cmd,
    args,
  );
}

// Starts a request that stays pending while something else happens (a modal
// dialog); `settled()` later gives {ok} or {err}, or null while it is pending.
export async function startRequest(driver, cmd, args = {}) {
  await driver.executeScript(
    `window.__pending = null;
     window.webkit.messageHandlers.lorvane.postMessage({ cmd: arguments[0], args: arguments[1] })
       .then((ok) => (window.__pending = { ok }), (e) => (window.__pending = { err: e.message }));`,
    cmd,
    args,
  );
  return {
    async settled(timeoutMs = 5000) {
      let outcome = null;
      await waitUntil(async () => (outcome = await driver.executeScript("return window.__pending")) !== null, timeoutMs, cmd);
      return outcome;
    },
  };
}
