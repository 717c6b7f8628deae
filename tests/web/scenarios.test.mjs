// Every scenario file plays in the page as it plays natively: the same lines, then status 0.
// A NAME_restart file plays after NAME, in the same page, on the save NAME left.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";

import { chromiumMissing, launchBrowser } from "./support/browser.mjs";
import { runInPage } from "./support/game.mjs";
import { startServer } from "./support/server.mjs";
import { siteDir, siteMissing, sourceDir } from "./support/site.mjs";

const scenarioDir = path.join(sourceDir, "tests/scenarios");
const native = process.env.PIZZA_RIDER_NATIVE ?? path.join(sourceDir, "build/release/pizza-rider");

// [first, then...] groups: each file with the restart that follows it.
function scenarioGroups() {
  const names = fs.readdirSync(scenarioDir).filter((name) => name.endsWith(".scenario")).sort();
  return names
    .filter((name) => !name.endsWith("_restart.scenario"))
    .map((name) => [name, ...names.filter((other) => other === name.replace(".scenario", "_restart.scenario"))]);
}

// What the native runner prints for the same group, on a fresh save; null without a native build.
function nativeLines(group) {
  if (!fs.existsSync(native)) return null;
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "pizza-rider-scenario-"));
  try {
    const env = { ...process.env, XDG_CACHE_HOME: path.join(folder, "cache") };
    return group.flatMap((name) => {
      const args = ["--headless", "--script", path.join(scenarioDir, name), "--data-dir", path.join(folder, "data")];
      const run = { env, encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] };
      return execFileSync(native, args, run).split("\n").filter(Boolean);
    });
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

describe("the scenario files in the page", { skip: siteMissing() ?? chromiumMissing() ?? false }, () => {
  let server, browser;
  before(async () => {
    // Offered beside the site, as a player's own script file would be dropped into its folder.
    server = await startServer(siteDir, { mounts: { "/scenarios/": scenarioDir } });
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  for (const group of scenarioGroups()) {
    it(group.join(" then "), async () => {
      const page = await (await browser.createBrowserContext()).newPage();
      const query = group.map((name) => `scenario=scenarios/${name}`).join("&");
      const { lines, exits } = await runInPage(page, `${server.url}?${query}`, group.length);
      await page.close();
      assert.deepEqual(exits, group.map(() => 0), lines.join("\n"));
      const expected = nativeLines(group);
      if (expected) assert.deepEqual(lines, expected);
    });
  }
});
