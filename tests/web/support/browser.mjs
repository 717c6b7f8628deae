// Debian's Chromium, headless, with WebGL 2 drawn on the CPU by SwiftShader through ANGLE
// (SwiftShader without ANGLE loses the context and draws nothing).
import fs from "node:fs";
import puppeteer from "puppeteer-core";

import { missing } from "./site.mjs";

export const chromiumPath = process.env.CHROMIUM ?? "/usr/bin/chromium";

export function chromiumMissing() {
  return missing(fs.existsSync(chromiumPath) ? null : `${chromiumPath} is missing (scripts/setup.sh installs chromium)`);
}

export async function launchBrowser() {
  const args = ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio"];
  // Chromium's sandbox refuses to start as root; a normal user keeps it.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromiumPath, headless: true, args, protocolTimeout: 600_000 });
}

// Collects what the page writes to its console and any error it throws.
export function watchConsole(page) {
  const seen = { lines: [], errors: [] };
  page.on("console", (message) => {
    seen.lines.push(message.text());
    if (message.type() === "error") seen.errors.push(message.text());
  });
  page.on("pageerror", (error) => seen.errors.push(String(error)));
  return seen;
}
