// Opening the game's page and reading the game's own state from it.
export const phone = { width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

// Loads the page and waits for the game's first frame; firstFrameMs is the page's own clock
// at that frame (from the start of the navigation).
export async function openGame(page, url, viewport = phone) {
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: "load" });
  const firstFrameMs = await page
    .waitForFunction(() => window.pizzaRiderFirstFrameMs, { timeout: 180_000, polling: 100 })
    .then((handle) => handle.jsonValue());
  return { firstFrameMs };
}

// One state path ("rider.x", "pref.SoundOn"...), or every path as one object.
export function gameState(page, path = "") {
  return page.evaluate((p) => PizzaRiderState.read(Module, p), path);
}

// Plays headless runs in the page (?scenario=...&scenario=..., ?bench) and returns every line
// it printed and the status of each run, once the last has ended or one has failed.
export async function runInPage(page, url, runs) {
  const lines = [];
  const exits = [];
  let ended;
  const done = new Promise((resolve) => (ended = resolve));
  page.on("console", (message) => {
    const text = message.text();
    if (message.type() !== "log") return;
    const exit = /^\{"exit": ?(-?\d+)\}$/.exec(text);
    if (!exit) return lines.push(text);
    exits.push(Number(exit[1]));
    if (exits.length === runs || exits.at(-1) !== 0) ended();
  });
  page.on("pageerror", (error) => {
    lines.push(`page error: ${error}`);
    ended();
  });
  await page.goto(url);
  await done;
  return { lines, exits };
}

// How many different colours a PNG screenshot holds, counted by the browser itself.
export async function colourCount(page, png) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = Object.assign(document.createElement("canvas"), { width: image.width, height: image.height });
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = new Uint32Array(context.getImageData(0, 0, image.width, image.height).data.buffer);
    return new Set(pixels).size;
  }, Buffer.from(png).toString("base64"));
}
