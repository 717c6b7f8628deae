// The browser's figures beside the native ones, in one sitting:
//   node tests/web/bench.mjs      (after scripts/build.sh release and web)
// Prints the page's ?bench line (start-up, busy frame median and p99, as --bench prints them),
// the native --bench line, the time to the first frame of the game in the page and the median
// work of a rendered frame there (SwiftShader: the CPU draws).
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { launchBrowser } from "./support/browser.mjs";
import { openGame, runInPage } from "./support/game.mjs";
import { startServer } from "./support/server.mjs";
import { siteDir, sourceDir } from "./support/site.mjs";

const native = process.env.PIZZA_RIDER_NATIVE ?? path.join(sourceDir, "build/release/pizza-rider");
const server = await startServer(siteDir);
const browser = await launchBrowser();
try {
  const bench = await runInPage(await browser.newPage(), `${server.url}?bench`, 1);
  console.log(`browser --bench: ${bench.lines.join(" ")}`);
  if (fs.existsSync(native)) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "pizza-rider-bench-"));
    const line = execFileSync(native, ["--headless", "--bench", "--data-dir", folder], {
      encoding: "utf8",
      stdio: ["ignore", "pipe", "ignore"],
    });
    fs.rmSync(folder, { recursive: true, force: true });
    console.log(`native --bench:  ${line.trim()}`);
  }
  const page = await (await browser.createBrowserContext()).newPage();
  const { firstFrameMs } = await openGame(page, `${server.url}?scale=1`);
  await new Promise((resolve) => setTimeout(resolve, 10_000));
  const render = await page.evaluate(() => ({
    ms: window.pizzaRiderRender.medianWorkMs(),
    frames: window.pizzaRiderRender.frames(),
    size: `${document.querySelector("canvas").width}x${document.querySelector("canvas").height}`,
  }));
  console.log(`browser first frame: ${Math.round(firstFrameMs)} ms after the page was asked for`);
  console.log(`browser render frame: median ${render.ms.toFixed(2)} ms of work over ${render.frames} frames at ${render.size}`);
} finally {
  await browser.close();
  await server.close();
}
