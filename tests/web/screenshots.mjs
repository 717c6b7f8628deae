// Photographs the page on phone screens and a landscape desktop one, into docs/:
//   node tests/web/screenshots.mjs      (after scripts/build.sh web)
import fs from "node:fs";
import path from "node:path";

import { launchBrowser } from "./support/browser.mjs";
import { openGame } from "./support/game.mjs";
import { startServer } from "./support/server.mjs";
import { siteDir, sourceDir } from "./support/site.mjs";

const screens = [
  { width: 360, height: 800, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { width: 360, height: 800, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { width: 412, height: 915, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
];

const server = await startServer(siteDir);
const browser = await launchBrowser();
try {
  for (const screen of screens) {
    const page = await (await browser.createBrowserContext()).newPage();
    // Drawn at the screen's full pixel ratio: the software renderer here would lower it.
    await openGame(page, `${server.url}?scale=${screen.deviceScaleFactor}`, screen);
    await new Promise((resolve) => setTimeout(resolve, 3000)); // the camera settles
    const name = `web-${screen.width}x${screen.height}@${screen.deviceScaleFactor}x.jpg`;
    await page.screenshot({ path: path.join(sourceDir, "docs", name), type: "jpeg", quality: 82 });
    const ratio = await page.evaluate(() => window.pizzaRiderRender.ratio());
    console.log(`docs/${name}: drawn at ${ratio} pixels per CSS pixel`);
    await page.close();
  }
} finally {
  await browser.close();
  await server.close();
}
if (!fs.existsSync(path.join(sourceDir, "docs"))) throw new Error("no docs folder");
