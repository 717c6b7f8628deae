// The render scale's choices, without a browser.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import test from "node:test";

const { governor, setting } = createRequire(import.meta.url)("../../web/render-scale.js");

function play(chosen, frames, ms) {
  for (let i = 0; i < frames; ++i) chosen.addFrame(ms);
  return chosen.scale;
}

test("the scale drops while frames run over budget and rises when there is room", () => {
  const chosen = governor(3, { budgetMs: 10, window: 10 });
  assert.equal(chosen.scale, 3, "it starts at the device's own ratio");
  const steps = [
    // frames, work per frame (ms), scale after them
    [10, 15, 2.75],
    [30, 15, 2],
    [100, 15, 1], // never below one pixel per CSS pixel
    [10, 8, 1], // under budget but no room for a larger picture: it holds
    [10, 4, 1.25],
    [100, 4, 3], // never above the device's ratio
  ];
  for (const [frames, ms, expected] of steps) assert.equal(play(chosen, frames, ms), expected, `${frames} × ${ms} ms`);
});

test("one slow frame among many does not move the scale: the median decides", () => {
  const chosen = governor(2, { budgetMs: 10, window: 9 });
  for (let i = 0; i < 9; ++i) chosen.addFrame(i === 4 ? 200 : 7);
  assert.equal(chosen.scale, 2);
});

test("the player's setting is kept across visits and auto forgets it", () => {
  const store = new Map();
  const storage = {
    getItem: (k) => store.get(k) ?? null,
    setItem: (k, v) => store.set(k, v),
    removeItem: (k) => store.delete(k),
  };
  const cases = [
    ["", null],
    ["?scale=1.5", 1.5],
    ["", 1.5],
    ["?scale=nonsense", 1.5],
    ["?scale=auto", null],
    ["?scale=-2", null],
  ];
  for (const [search, expected] of cases) assert.equal(setting(search, storage), expected, search || "(none)");
});
