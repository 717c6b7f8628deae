// The compressed size of every file of the site, as a browser fetches it over gzip.
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

export const budgetBytes = 2_000_000;

export function gzipSizes(dir) {
  return fs
    .readdirSync(dir, { recursive: true })
    .filter((name) => !name.endsWith(".gz") && fs.statSync(path.join(dir, name)).isFile())
    .sort()
    .map((name) => {
      const bytes = fs.readFileSync(path.join(dir, name));
      return { name, bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
    });
}

export function sizeTable(sizes) {
  const kb = (n) => `${(n / 1024).toFixed(1)} KB`.padStart(10);
  const total = sizes.reduce((sum, file) => sum + file.gzip, 0);
  const lines = sizes.map((file) => `${file.name.padEnd(28)} ${kb(file.bytes)} ${kb(file.gzip)} gzip`);
  return [...lines, `${"total".padEnd(28)} ${" ".repeat(10)} ${kb(total)} gzip`].join("\n");
}
