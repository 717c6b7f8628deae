// Where the web build put the site: PIZZA_RIDER_SITE, else build/web/site of this checkout.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");
export const siteDir = path.resolve(process.env.PIZZA_RIDER_SITE ?? path.join(sourceDir, "build/web/site"));

export function siteMissing() {
  return fs.existsSync(path.join(siteDir, "index.html"))
    ? null
    : `${siteDir} has no index.html (build it with scripts/build.sh web)`;
}
