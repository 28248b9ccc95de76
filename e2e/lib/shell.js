// Helpers for driving the shell in the real window: launching on a home that
// outlives one run (to test what a restart keeps), finding things by their
// visible text, pressing ⌘-shortcuts and taking screenshots of the display.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { By, Key, until } from "selenium-webdriver";
import { findAppPid, isRunning, launchApp, startDisplay, waitUntil } from "./app.js";

export function makeHome() {
  const home = mkdtempSync(path.join(tmpdir(), "lorvane-shell-"));
  return { home, remove: () => rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 }) };
}

// Launches the app on the given home; stopping it leaves the home in place.
export async function launchAt(home) {
  const app = await launchApp({
    env: {
      HOME: home,
      XDG_DATA_HOME: path.join(home, ".local/share"),
      XDG_CONFIG_HOME: path.join(home, ".config"),
      XDG_CACHE_HOME: path.join(home, ".cache"),
      XDG_RUNTIME_DIR: home,
      // Under Xvfb a composited web view never reaches the X server's picture
      // of the screen, so screenshots would show an empty window.
      WEBKIT_DISABLE_COMPOSITING_MODE: "1",
    },
  });
  app.pid = findAppPid(home);
  const stop = app.stop;
  app.stop = async () => {
    const pid = app.pid;
    await stop();
    if (pid && isRunning(pid)) process.kill(pid, "SIGKILL");
    if (pid) await waitUntil(() => !isRunning(pid), 5000, "the app to end");
  };
  return app;
}

// Waits for a visible element of `css` whose text is exactly `text`.
export async function byText(driver, css, text, timeout = 5000) {
  let found = null;
  await driver.wait(async () => {
    for (const el of await driver.findElements(By.css(css))) {
      try {
        if ((await el.getText()).trim() === text && (await el.isDisplayed())) {
          found = el;
          return true;
        }
      } catch {
        // re-rendered meanwhile
      }
    }
    return false;
  }, timeout, `no visible ${css} reading ${JSON.stringify(text)}`);
  return found;
}

export async function visible(driver, css, timeout = 5000) {
  const el = await driver.wait(until.elementLocated(By.css(css)), timeout);
  await driver.wait(until.elementIsVisible(el), timeout);
  return el;
}

// ⌘ is Control on this desktop.
export async function command(driver, key, { shift = false } = {}) {
  let actions = driver.actions().keyDown(Key.CONTROL);
  if (shift) actions = actions.keyDown(Key.SHIFT);
  actions = actions.sendKeys(key);
  if (shift) actions = actions.keyUp(Key.SHIFT);
  await actions.keyUp(Key.CONTROL).perform();
}

export async function press(driver, key) {
  await driver.actions().sendKeys(key).perform();
}

export async function currentView(driver) {
  return driver.executeScript("return document.querySelector('.lorvane-view:not([hidden])')?.dataset.view ?? null");
}

// Saves a picture of the whole display when LORVANE_SCREENSHOTS names a folder.
export async function screenshot(name) {
  const folder = process.env.LORVANE_SCREENSHOTS;
  if (!folder) return;
  const { name: display } = await startDisplay();
  execFileSync("import", ["-window", "root", path.join(folder, `${name}.png`)], { env: { ...process.env, DISPLAY: display } });
}
