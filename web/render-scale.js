// How many pixels the canvas draws per CSS pixel: the device's ratio, up to a render scale that
// holds the frame time. The scale is the player's setting (?scale=1.5, kept for later visits;
// ?scale=auto goes back), or automatic: every `window` frames the median work of a frame is
// compared with the budget; over it, the scale drops a step; well under it (room for the larger
// picture, which costs about the square of the step more), it rises a step.
const PizzaRiderRenderScale = (() => {
  const defaults = { min: 1, step: 0.25, budgetMs: 12, roomShare: 0.55, window: 60 };

  function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
  }

  // The automatic choice: feed it each frame's work in ms; it answers the scale to draw at.
  function governor(deviceRatio, options = {}) {
    const o = { ...defaults, ...options };
    const max = Math.max(o.min, deviceRatio);
    let scale = max;
    let frames = [];
    return {
      get scale() {
        return scale;
      },
      addFrame(ms) {
        frames.push(ms);
        if (frames.length < o.window) return scale;
        const typical = median(frames);
        frames = [];
        if (typical > o.budgetMs) scale = Math.max(o.min, scale - o.step);
        else if (typical < o.budgetMs * o.roomShare) scale = Math.min(max, scale + o.step);
        return scale;
      },
    };
  }

  // The player's setting from the address, remembered: a number, or null for automatic.
  function setting(search, storage) {
    const key = "pizza-rider.renderScale";
    const asked = new URLSearchParams(search).get("scale");
    if (asked === "auto") storage.removeItem(key);
    else if (asked !== null && Number(asked) > 0) storage.setItem(key, String(Number(asked)));
    const kept = Number(storage.getItem(key));
    return kept > 0 ? kept : null;
  }

  // Sizes the canvas's drawing buffer to its CSS size times the scale, and times each frame of
  // the module's loop to choose it when automatic; the last frames' work stays readable.
  function drive(module, canvas) {
    const fixed = setting(location.search, localStorage);
    const chosen = governor(window.devicePixelRatio || 1);
    const ratio = () => Math.min(window.devicePixelRatio || 1, fixed ?? chosen.scale);
    const fit = () => {
      const width = Math.round(canvas.clientWidth * ratio());
      const height = Math.round(canvas.clientHeight * ratio());
      if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
    };
    let start = 0;
    const recent = [];
    module.preMainLoop = () => {
      start = performance.now();
    };
    module.postMainLoop = () => {
      const work = performance.now() - start;
      recent.push(work);
      if (recent.length > 600) recent.shift();
      if (fixed === null) chosen.addFrame(work);
      fit();
    };
    return { ratio, medianWorkMs: () => (recent.length ? median(recent) : null), frames: () => recent.length };
  }

  return { governor, setting, drive };
})();
if (typeof module === "object") module.exports = PizzaRiderRenderScale;
