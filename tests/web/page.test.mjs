// The game's page in headless Chromium, played as a phone would: WebGL 2, one finger on the
// joystick, a picture on the screen, progress kept through a reload.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { chromiumMissing, launchBrowser, watchConsole } from "./support/browser.mjs";
import { colourCount, gameState, openGame } from "./support/game.mjs";
import { startServer } from "./support/server.mjs";
import { siteDir, siteMissing } from "./support/site.mjs";

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

describe("the game's page", { skip: siteMissing() ?? chromiumMissing() ?? false }, () => {
  let server, browser, page, seen;
  before(async () => {
    server = await startServer(siteDir);
    browser = await launchBrowser();
    // A context of its own: storage as on a first visit.
    page = await (await browser.createBrowserContext()).newPage();
    seen = watchConsole(page);
    const { firstFrameMs } = await openGame(page, server.url);
    console.log(`first frame ${Math.round(firstFrameMs)} ms after the page was asked for`);
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  it("draws through WebGL 2 and logs no error", async () => {
    const context = await page.evaluate(() => {
      const gl = document.querySelector("canvas").getContext("webgl2");
      return gl && gl.getParameter(gl.VERSION);
    });
    assert.match(context ?? "", /^WebGL 2\.0/);
    assert.deepEqual(seen.errors, []);
    const loading = await page.evaluate(() => ({
      hidden: document.getElementById("loading").hidden,
      bar: document.getElementById("loading-bar").style.width,
    }));
    assert.deepEqual(loading, { hidden: true, bar: "100%" }, "the loading bar filled, then went");
  });

  it("moves the rider where one finger drags, and ignores a second finger", async () => {
    const cdp = await page.createCDPSession();
    const { width, height } = page.viewport();
    const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
    const finger = (x, y, id = 0) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 });
    const x0 = width / 2;
    const y0 = height * 0.7;
    const before = [await gameState(page, "rider.x"), await gameState(page, "rider.z")];
    await touch("touchStart", [finger(x0, y0)]);
    for (let step = 1; step <= 10; ++step) {
      await touch("touchMove", [finger(x0, y0 - 8 * step)]);
      await pause(30);
    }
    // A second finger tapping elsewhere takes nothing from the first.
    // (A touch event lists the fingers still down: leaving one out lifts it.)
    await touch("touchStart", [finger(x0, y0 - 80), finger(width * 0.2, height * 0.2, 1)]);
    await touch("touchMove", [finger(x0, y0 - 80)]);
    // Held for a second and a half of the game's own time, however slowly this machine draws.
    const start = await gameState(page, "time");
    for (let step = 0; (await gameState(page, "time")) - start < 1.5; ++step) {
      await touch("touchMove", [finger(x0, y0 - 80 + (step % 2))]);
      await pause(50);
    }
    const moving = await gameState(page, "rider.moving");
    await touch("touchEnd", []);
    const after = [await gameState(page, "rider.x"), await gameState(page, "rider.z")];
    assert.ok(moving, "the rider is still riding while the finger is held");
    const moved = Math.hypot(after[0] - before[0], after[1] - before[1]);
    assert.ok(moved > 1, `the rider moved ${moved.toFixed(2)} units`);
  });

  it("shows a picture, not a blank screen", async () => {
    const colours = await colourCount(page, await page.screenshot({ type: "png" }));
    assert.ok(colours > 50, `${colours} colours on the screen`);
  });

  it("keeps the player's choices and progress through a reload", async () => {
    const soundBefore = await gameState(page, "pref.SoundOn");
    await page.keyboard.press("m"); // the settings' sound switch
    const expected = { sound: soundBefore === 0 ? 1 : 0, money: await gameState(page, "pref.MoneyAmount") };
    await pause(1500); // a save reaches storage within a second
    await openGame(page, server.url);
    assert.equal(await gameState(page, "pref.SoundOn"), expected.sound);
    assert.equal(await gameState(page, "pref.MoneyAmount"), expected.money);
    assert.deepEqual(seen.errors, []);
  });
});
