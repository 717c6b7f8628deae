// The page as a guest of the browser: installable, playable with the network gone, and at rest
// while it is hidden.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";

import { chromiumMissing, launchBrowser, watchConsole } from "./support/browser.mjs";
import { gameState, openGame } from "./support/game.mjs";
import { startServer } from "./support/server.mjs";
import { siteDir, siteMissing, sourceDir } from "./support/site.mjs";

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What the browser's storage holds, by file name: Emscripten's IndexedDB file system keeps one
// database per mounted folder, each file a record under its path.
function storedFiles(page) {
  return page.evaluate(async () => {
    const request = (r) => new Promise((resolve, reject) => Object.assign(r, { onsuccess: () => resolve(r.result), onerror: reject }));
    const files = {};
    for (const { name } of await indexedDB.databases()) {
      const db = await request(indexedDB.open(name));
      if (!db.objectStoreNames.contains("FILE_DATA")) continue;
      const store = db.transaction("FILE_DATA").objectStore("FILE_DATA");
      const [keys, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
      keys.forEach((key, i) => {
        if (values[i].contents) files[key.split("/").at(-1)] = new TextDecoder().decode(values[i].contents);
      });
      db.close();
    }
    return files;
  });
}

describe("the page as an installed app", { skip: siteMissing() ?? chromiumMissing() ?? false }, () => {
  let server, browser, context, page, seen;
  before(async () => {
    server = await startServer(siteDir);
    browser = await launchBrowser();
    context = await browser.createBrowserContext();
    page = await context.newPage();
    seen = watchConsole(page);
    await openGame(page, server.url);
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  it("offers a manifest with both icons, painted at their sizes", async () => {
    const cdp = await page.createCDPSession();
    const manifest = await cdp.send("Page.getAppManifest");
    assert.deepEqual(manifest.errors, []);
    const data = JSON.parse(manifest.data);
    assert.equal(data.orientation, "portrait");
    const sizes = await page.evaluate(async (icons) => {
      const measured = [];
      for (const icon of icons) {
        const image = new Image();
        image.src = icon.src;
        await image.decode();
        measured.push(`${image.naturalWidth}x${image.naturalHeight}`);
      }
      return measured;
    }, data.icons);
    assert.deepEqual(sizes, ["192x192", "512x512"]);
  });

  it("keeps every file of the build in one cache of its service worker", async () => {
    const cached = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      const names = (await caches.keys()).filter((name) => name.startsWith("pizza-rider-"));
      const files = await (await caches.open(names[0])).keys();
      return {
        worker: registration.active.scriptURL,
        caches: names.length,
        files: files.map((request) => new URL(request.url).pathname),
      };
    });
    assert.match(cached.worker, /\/service-worker\.js$/);
    assert.equal(cached.caches, 1);
    for (const file of ["/", "/index.html", "/pizza-rider.js", "/pizza-rider.wasm", "/pizza-rider.data"])
      assert.ok(cached.files.includes(file), `${file} is cached`);
  });

  it("pauses the game's clock while hidden, and has saved when it hides", async () => {
    await page.keyboard.press("m"); // a change to save, which the game takes at its next frame
    await page.waitForFunction(() => PizzaRiderState.read(Module, "pref.SoundOn") !== null, { polling: 50 });
    const sound = await gameState(page, "pref.SoundOn");
    const before = await gameState(page, "time");
    const other = await context.newPage();
    await other.bringToFront();
    await pause(2000);
    const stored = await storedFiles(page);
    await page.bringToFront();
    await pause(200);
    const elapsed = (await gameState(page, "time")) - before;
    await other.close();
    assert.equal(sound, 0);
    assert.ok(elapsed < 1, `${elapsed.toFixed(2)} s of game time passed across 2 s hidden`);
    const files = await gameState(page, "files");
    assert.ok(files.length > 0, "the game has save files");
    for (const name of files) assert.equal(stored[name], await gameState(page, `file.${name}`), `${name} is in storage`);
  });

  it("starts again with the network cut", async () => {
    await server.close();
    await openGame(page, page.url());
    assert.equal(typeof (await gameState(page, "time")), "number");
    assert.deepEqual(seen.errors, []);
  });
});

describe("the page's manners", { skip: siteMissing() ?? chromiumMissing() ?? false }, () => {
  let server, browser;
  before(async () => {
    server = await startServer(siteDir);
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  const message = (page) =>
    page.evaluate(() => {
      const box = document.getElementById("message");
      return { shown: !box.hidden, text: box.querySelector("p").textContent, reload: !box.querySelector("button").hidden };
    });

  it("keeps a long press, a selection, a double tap and a pinch from the browser", async () => {
    const page = await (await browser.createBrowserContext()).newPage();
    await openGame(page, server.url);
    const refused = await page.evaluate(() =>
      ["contextmenu", "selectstart", "dblclick", "gesturestart", "touchmove"].filter(
        (name) => !document.querySelector("canvas").dispatchEvent(new Event(name, { bubbles: true, cancelable: true })),
      ),
    );
    assert.deepEqual(refused, ["contextmenu", "selectstart", "dblclick", "gesturestart", "touchmove"]);
  });

  it("offers a reload when the graphics are lost", async () => {
    const page = await (await browser.createBrowserContext()).newPage();
    await openGame(page, server.url);
    await page.evaluate(() =>
      document.querySelector("canvas").getContext("webgl2").getExtension("WEBGL_lose_context").loseContext(),
    );
    await page.waitForFunction(() => !document.getElementById("message").hidden);
    const shown = await message(page);
    assert.ok(shown.reload, "a reload button");
    assert.match(shown.text, /lost/);
  });

  it("tells a browser without WebGL 2 so, and loads nothing more", async () => {
    const page = await (await browser.createBrowserContext()).newPage();
    await page.evaluateOnNewDocument(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === "webgl2" ? null : getContext.call(this, kind, ...rest);
      };
    });
    await page.goto(server.url, { waitUntil: "load" });
    const shown = await message(page);
    assert.ok(shown.shown);
    assert.match(shown.text, /WebGL 2/);
    assert.equal(await page.evaluate(() => document.querySelector('script[src="pizza-rider.js"]')), null);
  });
});

describe("a new build of the site", { skip: siteMissing() ?? chromiumMissing() ?? false }, () => {
  let folder, server, browser;
  before(async () => {
    // A copy of the site that the test can rebuild in place.
    folder = fs.mkdtempSync(path.join(os.tmpdir(), "pizza-rider-site-"));
    fs.cpSync(siteDir, folder, { recursive: true });
    server = await startServer(folder);
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
    fs.rmSync(folder, { recursive: true, force: true });
  });

  const cacheNames = (page) =>
    page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith("pizza-rider-")));

  it("replaces the old build's cache at the next visit, whole", async () => {
    const page = await (await browser.createBrowserContext()).newPage();
    await openGame(page, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const [before] = await cacheNames(page);
    fs.appendFileSync(path.join(folder, "index.html"), "<!-- the next build -->\n");
    execFileSync("cmake", [
      `-DSITE=${folder}`,
      `-DTEMPLATE=${path.join(sourceDir, "web/service-worker.js")}`,
      "-P",
      path.join(sourceDir, "web/StampServiceWorker.cmake"),
    ]);
    // The first visit after the build finds the new worker; it takes over once installed.
    await openGame(page, server.url);
    await page.waitForFunction(
      async (old) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] !== old && navigator.serviceWorker.controller;
      },
      { polling: 200, timeout: 60_000 },
      before,
    );
    await openGame(page, server.url);
    const after = await cacheNames(page);
    assert.equal(after.length, 1);
    assert.notEqual(after[0], before);
    const served = await page.evaluate(async () => (await (await caches.match("index.html")).text()).includes("the next build"));
    assert.ok(served, "the cache holds the new build's page");
    assert.ok((await page.content()).includes("the next build"), "the page shown is the new build's");
  });
});
