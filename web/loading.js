// The loading screen: a bar that fills as the game's packed content comes in, from the
// progress the module reports ("Downloading data... (loaded/total)"), gone at the first frame.
const PizzaRiderLoading = (() => {
  function status(text) {
    const bar = document.getElementById("loading-bar");
    const match = /\((\d+)\/(\d+)\)/.exec(text);
    if (match && Number(match[2]) > 0) bar.style.width = `${(100 * Number(match[1])) / Number(match[2])}%`;
  }
  function done() {
    document.getElementById("loading").hidden = true;
  }
  return { status, done };
})();
