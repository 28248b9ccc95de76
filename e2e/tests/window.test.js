// The real app in its real window, driven through WebKitWebDriver.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { mkdirSync } from "node:fs";
import { bridgeRequest, isRunning, launchApp, startRequest, waitUntil, x11 } from "../lib/app.js";

describe("the main window", () => {
  let app;
  before(async () => {
    app = await launchApp();
    await app.ready();
  });
  after(() => app?.stop());

  test("opens at 1280 x 820 titled Lorvane and never gets smaller than 960 x 600", async () => {
    const { driver } = app;
    // The shell adds the active project's name: "Lorvane · Default" on a first start.
    assert.match(await x11("title", app.pid), /^Lorvane( · .+)?$/);
    const rect = await driver.manage().window().getRect();
    assert.deepEqual([rect.width, rect.height], [1280, 820]);

    await driver.manage().window().setRect({ width: 700, height: 400 });
    await waitUntil(async () => (await driver.manage().window().getRect()).width !== 1280, 2000, "the resize");
    const shrunk = await driver.manage().window().getRect();
    assert.deepEqual([shrunk.width, shrunk.height], [960, 600]);

    await driver.manage().window().setRect({ width: 1280, height: 820 });
  });

  test("serves the page from lorvane://app/ and refuses to navigate away", async () => {
    const { driver } = app;
    assert.equal(await driver.getCurrentUrl(), "lorvane://app/index.html");
    await driver.executeScript("window.location.href = 'https://example.com/';");
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(await driver.getCurrentUrl(), "lorvane://app/index.html");
  });

  test("the first screen shows the Host's answers", async () => {
    const { driver } = app;
    const text = await driver.executeScript(
      "return [document.getElementById('profile')?.textContent, document.getElementById('version')?.textContent]",
    );
    assert.deepEqual(text, ["default", "0.9.9"]);
  });

  test("a command goes to the Host and its JSON result comes back", async () => {
    const reply = await bridgeRequest(app.driver, "get_storage_path");
    assert.deepEqual(reply, {
      ok: { path: `${app.home}/Lorvane`, projects_path: `${app.home}/Lorvane/projects`, is_custom: false },
    });
    assert.deepEqual(await bridgeRequest(app.driver, "set_title", { title: "Draft — Lorvane" }), { ok: null });
    assert.equal(await x11("title", app.pid), "Draft — Lorvane");
    assert.deepEqual(await bridgeRequest(app.driver, "app_version"), { ok: "0.9.9" });
  });

  test("a failure comes back as a rejection carrying the Host's error text", async () => {
    const cases = [
      ["append_telemetry", { line: "x" }, "telemetry disabled in release builds"],
      ["no_such_command", {}, "command no_such_command not found"],
      ["set_title", {}, "invalid args `title` for command `set_title`: missing required key"],
      ["open_url", { url: "http://example.com/" }, "only https addresses and folders can be opened: http://example.com/"],
    ];
    for (const [cmd, args, text] of cases) {
      assert.deepEqual(await bridgeRequest(app.driver, cmd, args), { err: text }, cmd);
    }
    const malformed = await app.driver.executeAsyncScript(
      `const done = arguments[0];
       window.webkit.messageHandlers.lorvane.postMessage("get_profile").then(done, (e) => done(e.message));`,
    );
    assert.equal(malformed, "malformed request: not a JSON object");
  });

  test("the policy blocks inline script and eval in the page", async () => {
    const outcome = await app.driver.executeAsyncScript(
      `const done = arguments[0];
       const violations = [];
       document.addEventListener("securitypolicyviolation", (e) => violations.push(e.violatedDirective));
       const script = document.createElement("script");
       script.textContent = "window.__inlineRan = true;";
       document.body.appendChild(script);
       let evalRan = false;
       try { evalRan = eval("true"); } catch (e) { /* refused */ }
       setTimeout(() => done({ inlineRan: window.__inlineRan === true, evalRan, violations }), 100);`,
    );
    assert.equal(outcome.inlineRan, false);
    assert.equal(outcome.evalRan, false);
    assert.ok(outcome.violations.some((d) => d.startsWith("script-src")), JSON.stringify(outcome.violations));
  });
});

describe("the native dialogs", () => {
  let app;
  before(async () => {
    app = await launchApp();
    await app.ready();
  });
  after(() => app?.stop());

  // The dialog is modal over the window; keys reach it through the X server.
  async function answer(cmd, args, key) {
    const request = await startRequest(app.driver, cmd, args);
    await waitUntil(async () => (await x11("count", app.pid)) === "2", 10000, "the dialog to show");
    await x11("keys", key);
    const outcome = await request.settled();
    await waitUntil(async () => (await x11("count", app.pid)) === "1", 10000, "the dialog to go");
    return outcome;
  }

  test("a save dialog returns the chosen path, or null when cancelled", async () => {
    const folder = `${app.home}/exports`;
    mkdirSync(folder);
    const args = { title: "Export manuscript", defaultPath: `${folder}/novel.docx`, filters: [{ name: "Word", extensions: ["docx"] }] };
    assert.deepEqual(await answer("save_dialog", args, "Return"), { ok: `${folder}/novel.docx` });
    assert.deepEqual(await answer("save_dialog", args, "Escape"), { ok: null });
  });

  test("a folder dialog returns the chosen folder, or null when cancelled", async () => {
    const folder = `${app.home}/storage`;
    mkdirSync(folder);
    const args = { directory: true, multiple: false, defaultPath: folder, title: "Lorvane storage folder" };
    assert.deepEqual(await answer("open_dialog", args, "Escape"), { ok: null });
    assert.deepEqual(await answer("open_dialog", args, "Return"), { ok: folder });
  });

  test("malformed filters are refused before any dialog opens", async () => {
    assert.deepEqual(await bridgeRequest(app.driver, "save_dialog", { filters: [{ name: "Word" }] }), {
      err: "invalid args `filters` for command `save_dialog`: expected a list of {name, extensions}",
    });
  });
});

describe("closing the window", () => {
  // The Host holds each request back and asks the UI; the first screen answers
  // by destroying the window, and the process ends with it.
  const requests = [
    ["the close button, twice in quick succession", (pid) => x11("close", pid, 2)],
    ["Ctrl+Q", () => x11("keys", "ctrl+q")],
  ];
  for (const [name, request] of requests) {
    test(`${name}: the UI closes the window and the process ends without a further log line`, async () => {
      const app = await launchApp();
      try {
        await app.ready();
        assert.ok(app.pid, "the app's process was found");
        const logBefore = app.log();
        await request(app.pid);
        await waitUntil(() => !isRunning(app.pid), 10000, "the process to end");
        assert.doesNotMatch(app.log().slice(logBefore.length), /\[lorvane\]|runtime error|ERROR/);
      } finally {
        await app.stop();
      }
    });
  }

  test("a close request that no one listens to leaves the window open", async () => {
    const app = await launchApp();
    try {
      await app.ready();
      // Unsubscribe the first screen's listener: nothing answers the request.
      assert.deepEqual(await bridgeRequest(app.driver, "unsubscribe_event", { id: 1 }), { ok: null });
      await x11("close", app.pid);
      await new Promise((resolve) => setTimeout(resolve, 500));
      assert.ok(isRunning(app.pid));
      assert.match(await x11("title", app.pid), /^Lorvane( · .+)?$/);
    } finally {
      await app.stop();
    }
  });
});
