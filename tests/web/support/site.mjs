// Where the web build put the site: PIZZA_RIDER_SITE, else build/web/site of this checkout.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");
export const siteDir = path.resolve(process.env.PIZZA_RIDER_SITE ?? path.join(sourceDir, "build/web/site"));

// Why the browser tests cannot run, or null. Where they must run (scripts/test.sh sets
// PIZZA_RIDER_WEB_REQUIRED=1) a missing piece is a failure, not a skip.
export function missing(reason) {
  if (reason && process.env.PIZZA_RIDER_WEB_REQUIRED === "1") throw new Error(reason);
  return reason;
}

export function siteMissing() {
  return missing(
    fs.existsSync(path.join(siteDir, "index.html")) ? null : `${siteDir} has no index.html (scripts/build.sh web)`,
  );
}
