// Reads the running game's state (the same paths as a scenario's "expect"), and watches for
// the first frame: the loading screen goes then, and the page notes when it came.
const PizzaRiderState = (() => {
  // One path's value, or every path as one object for none; null before the game is built.
  function read(module, path = "") {
    const text = module.UTF8ToString(module.ccall("pizza_rider_state", "number", ["string"], [path]));
    return JSON.parse(text);
  }

  // Calls back, with the page's time in ms, once the game's clock has moved.
  function onFirstFrame(module, callback) {
    const look = () => {
      const time = module.calledRun ? read(module, "time") : null;
      if (typeof time === "number" && time > 0) callback(performance.now());
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }

  return { read, onFirstFrame };
})();
