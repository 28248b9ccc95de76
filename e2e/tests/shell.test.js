// The shell in the real window, walked as a new writer would: the welcome
// dialog, a first project, the views, settings and themes, quick open, a
// restart, deleting a project and closing the window.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { By, Key } from "selenium-webdriver";
import { bridgeRequest, isRunning, waitUntil, x11 } from "../lib/app.js";
import { byText, command, currentView, launchAt, makeHome, press, screenshot, visible } from "../lib/shell.js";

const NAME = "The Weight of Winter";
const SEEDED = "Harbour Lights";
const LIGHTHOUSE = "11111111-2222-4333-8444-555555555555";

// A project written the way an older version or a hand edit might leave it:
// an unknown key in the details that the next save drops.
const seededOutline = `name: ${SEEDED}
beats:
  - id: b1
    name: Arrival
    chapters:
      - id: c11
        name: The quay
        scenes:
          - id: 0aaaaaaa-0000-4000-8000-000000000001
            title: Fog
            status: draft
  - id: b2
    name: Storm
    chapters:
      - id: c21
        name: Night
        scenes:
          - id: ${LIGHTHOUSE}
            title: The Lighthouse
            status: draft
book:
  workingTitle: Harbour
  shelfMark: X-12
`;

describe("the shell, from a first launch", () => {
  const { home, remove } = makeHome();
  const projectDir = (name) => path.join(home, "Lorvane/projects", name);
  let app;
  let driver;

  before(async () => {
    app = await launchAt(home);
    driver = app.driver;
    await app.ready();
  });
  after(async () => {
    await app?.stop();
    remove();
  });

  const storage = (key) => driver.executeScript("return window.localStorage.getItem(arguments[0])", key);

  test("a first launch shows the welcome dialog over the Focus view, with the walkthrough at step 1", async () => {
    await byText(driver, "h1", "Welcome to Lorvane.");
    await byText(driver, ".lorvane-welcome-footer", "Your work stays as ordinary text files. No cloud account, no lock-in.");
    assert.equal(await currentView(driver), "focus");
    assert.equal(await driver.findElement(By.css(".lorvane-shell")).getAttribute("data-theme"), "lorvane");
    await byText(driver, ".lorvane-walkthrough-caption", "STEP 1 OF 4");
    // The welcome dialog has no close control: Esc and a click outside leave it open.
    await press(driver, Key.ESCAPE);
    await driver.actions().move({ x: 40, y: 300 }).click().perform();
    await byText(driver, "h1", "Welcome to Lorvane.");
    await screenshot("welcome");
  });

  test("Start a new project, a name, a template and a session mode create the project and open the Planner", async () => {
    await (await byText(driver, ".lorvane-welcome-start-label", "Start a new project")).click();
    await byText(driver, ".lorvane-step h3", "Name your project.");
    const input = await visible(driver, ".lorvane-project-name");
    const next = await byText(driver, ".lorvane-primary", "continue");
    assert.equal(await next.isEnabled(), false);
    await input.sendKeys(NAME);
    await next.click();

    await byText(driver, ".lorvane-step h3", "Pick a structure.");
    await (await visible(driver, "[data-template='three-act']")).click();
    await byText(driver, ".lorvane-template-preview li div", "Act II");
    assert.equal(await (await visible(driver, "[data-template='three-act']")).getText(), "Three Act");
    await screenshot("new-project-structure");
    await (await byText(driver, ".lorvane-primary", "continue")).click();

    await byText(driver, ".lorvane-step h3", "Pick a focus session default.");
    await (await visible(driver, "[data-mode='flow']")).click();
    await (await byText(driver, ".lorvane-primary", "Create project")).click();

    await waitUntil(async () => (await currentView(driver)) === "outline", 5000, "the Planner");
    await byText(driver, ".lorvane-planner h2", NAME);
    await byText(driver, ".lorvane-planner-header .lorvane-muted", "3 beats 3 chapters 0 scenes");
    const file = path.join(projectDir(NAME), "outline.yaml");
    assert.ok(existsSync(file), "outline.yaml on disk");
    const yaml = readFileSync(file, "utf8");
    assert.match(yaml, new RegExp(`^name: ${NAME}\ntemplateId: three-act\nbeats:\n`));
    assert.match(yaml, /name: Act III/);
    assert.equal(await storage("lorvane.sessionMode"), "flow");
    assert.equal(await storage("lorvane.welcomeSeen"), "1");
    assert.equal(await storage("lorvane.outliner.activeProject"), NAME);
    assert.equal(await x11("title", app.pid), `Lorvane · ${NAME}`);
    assert.equal(await driver.findElements(By.css(".lorvane-welcome")).then((l) => l.length), 0);
  });

  test("⌘1 to ⌘4 switch views, and back toggles between the last two", async () => {
    for (const [key, view] of [["1", "focus"], ["2", "editor"], ["3", "outline"], ["4", "dashboard"], ["2", "editor"]]) {
      await command(driver, key);
      await waitUntil(async () => (await currentView(driver)) === view, 2000, `view ${view}`);
    }
    const back = await visible(driver, ".lorvane-back");
    assert.equal(await back.getAttribute("title"), "back to Dashboard");
    await back.click();
    await waitUntil(async () => (await currentView(driver)) === "dashboard", 2000, "back to the Dashboard");
    await back.click();
    await waitUntil(async () => (await currentView(driver)) === "editor", 2000, "back to the Editor");
    // ⌘⇧P belongs to Focus, not to quick open.
    await command(driver, "p", { shift: true });
    assert.equal((await driver.findElements(By.css(".lorvane-quick-open"))).length, 0);
  });

  test("settings shows its four tabs, and a chosen theme applies at once", async () => {
    await command(driver, "3");
    await command(driver, ",");
    await byText(driver, ".lorvane-settings h2", "Settings");
    for (const tab of ["project", "story", "theme", "editor"]) {
      await (await visible(driver, `[data-tab='${tab}']`)).click();
      await driver.sleep(150);
      await screenshot(`settings-${tab}`);
    }
    await (await visible(driver, "[data-tab='theme']")).click();
    await (await visible(driver, "[data-theme-choice='parchment']")).click();
    assert.equal(await storage("lorvane.theme"), "parchment");
    assert.equal(await storage("lorvane.settings.tab"), "theme");
    assert.equal(await driver.findElement(By.css(".lorvane-shell")).getAttribute("data-theme"), "parchment");
    await press(driver, Key.ESCAPE);
    await waitUntil(async () => (await driver.findElements(By.css(".lorvane-settings"))).length === 0, 2000, "settings to close");
  });

  test("the theme and the active project survive a restart, and the welcome does not return", async () => {
    // A second project, written behind the shell's back, for the next tests.
    assert.deepEqual(await bridgeRequest(driver, "create_project", { name: SEEDED, outlineYaml: seededOutline }), { ok: null });
    assert.deepEqual(
      await bridgeRequest(driver, "save_scene", { project: SEEDED, sceneId: LIGHTHOUSE, body: "The lamp turned all night." }),
      { ok: null },
    );
    await app.stop();
    app = await launchAt(home);
    driver = app.driver;
    await app.ready();
    assert.equal(await driver.findElement(By.css(".lorvane-shell")).getAttribute("data-theme"), "parchment");
    assert.equal(await driver.executeScript("return getComputedStyle(document.documentElement).backgroundColor"), "rgb(250, 245, 233)");
    assert.equal(await currentView(driver), "focus");
    assert.equal((await driver.findElements(By.css(".lorvane-welcome"))).length, 0);
    await command(driver, "3");
    await byText(driver, ".lorvane-planner h2", NAME);
    await screenshot("theme-parchment");
  });

  test("a project picked in settings is loaded, written back in normal form, and quick open reaches its scenes", async () => {
    await command(driver, ",");
    await (await visible(driver, "[data-tab='project']")).click();
    await (await visible(driver, `.lorvane-project-picker option[value='${SEEDED}']`)).click();
    await press(driver, Key.ESCAPE);
    await byText(driver, ".lorvane-planner-header .lorvane-muted", "2 beats 2 chapters 2 scenes");
    assert.equal(await x11("title", app.pid), `Lorvane · ${SEEDED}`);
    const file = path.join(projectDir(SEEDED), "outline.yaml");
    await waitUntil(() => !readFileSync(file, "utf8").includes("shelfMark"), 3000, "the normalised rewrite");
    assert.match(readFileSync(file, "utf8"), /book:\n {2}workingTitle: Harbour\n$/);

    await command(driver, "p");
    const query = await visible(driver, ".lorvane-quick-open-input");
    assert.equal(await query.getAttribute("placeholder"), "Go to a scene or entry…");
    await byText(driver, ".lorvane-quick-open-footer span:last-child", "2 of 2");
    await query.sendKeys("2.1");
    await byText(driver, ".lorvane-quick-open-footer span:last-child", "1 of 2");
    await screenshot("quick-open");
    await query.sendKeys(Key.ENTER);
    await waitUntil(async () => (await currentView(driver)) === "editor", 2000, "the Editor");
    await byText(driver, ".lorvane-scene-text h2", "2.1.1 The Lighthouse");
    await byText(driver, ".lorvane-scene-text pre", "The lamp turned all night.");
    assert.equal((await driver.findElements(By.css(".lorvane-quick-open"))).length, 0);

    // Esc closes quick open without opening anything.
    await command(driver, "p");
    await visible(driver, ".lorvane-quick-open-input");
    await press(driver, Key.ESCAPE);
    await waitUntil(async () => (await driver.findElements(By.css(".lorvane-quick-open"))).length === 0, 2000, "quick open to close");
  });

  test("a project is deleted through the delete dialog and the next one becomes active", async () => {
    await command(driver, ",");
    await (await visible(driver, "[data-tab='project']")).click();
    await (await byText(driver, ".lorvane-settings button", "Delete…")).click();
    await byText(driver, ".lorvane-delete-question", `Delete ${SEEDED}?`);
    await (await byText(driver, ".lorvane-delete-project button", "Delete permanently")).click();
    await byText(driver, ".lorvane-delete-confirm p", "This permanently deletes the project folder.");
    await (await byText(driver, ".lorvane-delete-project button", "Yes, delete")).click();
    // The first deletion is also the first use of the activity database, which
    // applies its migrations: give it time under the sanitised build.
    await waitUntil(async () => (await driver.findElements(By.css(".lorvane-delete-project"))).length === 0, 20000, "the dialog to close");
    assert.equal(existsSync(projectDir(SEEDED)), false);
    const projects = await bridgeRequest(driver, "list_projects");
    assert.equal(projects.ok.includes(SEEDED), false);
    await waitUntil(
      async () => (await driver.executeScript("return localStorage.getItem('lorvane.outliner.activeProject')")) === projects.ok[0],
      2000,
      "the first remaining project to become active",
    );
  });

  test("the close request is answered: the window closes and the process ends", async () => {
    await x11("close", app.pid);
    await waitUntil(() => !isRunning(app.pid), 10000, "the process to end");
  });
});
