// Starts the game's module on the page once the page's helpers are in: the loading screen, the
// headless modes, the render scale, the first-frame watch. Any Module settings made before
// this script are kept.
(() => {
  const module = (window.Module ??= {});
  // main() reads its command line from here, as the native game from its terminal; what it
  // writes to stderr is its log, not a fault of the page.
  module.arguments ??= [];
  module.print ??= (line) => console.log(line);
  module.printErr ??= (line) => console.warn(line);
  const headless = PizzaRiderModes.configure(module);
  if (!headless && !PizzaRiderGuest.hasWebGL2()) {
    PizzaRiderGuest.showMessage(
      "Pizza Rider needs WebGL 2, which this browser does not offer. A recent Chrome, Firefox, Safari or Edge has it.",
    );
    return;
  }
  module.canvas ??= document.getElementById("canvas");
  module.setStatus = PizzaRiderLoading.status;
  const initialized = module.onRuntimeInitialized;
  module.onRuntimeInitialized = () => {
    window.pizzaRiderFilesLoaded = true;
    initialized?.();
    if (headless) return PizzaRiderLoading.done();
    PizzaRiderState.onFirstFrame(module, (ms) => {
      window.pizzaRiderFirstFrameMs = ms;
      PizzaRiderLoading.done();
    });
  };
  if (!headless) {
    PizzaRiderGuest.watchContext(module.canvas);
    window.pizzaRiderRender = PizzaRiderRenderScale.drive(module, module.canvas);
  }
  const script = document.createElement("script");
  script.src = "pizza-rider.js";
  script.async = true;
  document.body.append(script);
})();
