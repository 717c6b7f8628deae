// The whole download a phone makes on its first visit stays within the budget.
import assert from "node:assert/strict";
import test from "node:test";

import { siteDir, siteMissing } from "./support/site.mjs";
import { budgetBytes, gzipSizes, sizeTable } from "./support/sizes.mjs";

test("the site's files come to at most 2 MB with gzip", { skip: siteMissing() ?? false }, () => {
  const sizes = gzipSizes(siteDir);
  console.log(sizeTable(sizes));
  const total = sizes.reduce((sum, file) => sum + file.gzip, 0);
  assert.ok(total <= budgetBytes, `${total} bytes compressed, over the ${budgetBytes} budget`);
  for (const expected of ["index.html", "pizza-rider.js", "pizza-rider.wasm", "pizza-rider.data"])
    assert.ok(sizes.some((file) => file.name === expected), `${expected} is part of the site`);
});
