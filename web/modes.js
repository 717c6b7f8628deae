// What the page runs, from its address:
//   (nothing)               the game, in the window
//   ?scenario=PATH[&...]    each scenario file (PATH relative to the site), in order, headless
//                           on one fresh save kept apart from the player's; every line of the
//                           runner goes to console.log, then {"exit": N} with its status
//   &seed=S                 the seed, as --seed
//   ?bench                  the headless benchmark's line, as --bench prints it
// Scenario and bench runs call main themselves, once the files are in, to read its status.
const PizzaRiderModes = (() => {
  const query = new URLSearchParams(location.search);
  const scenarios = query.getAll("scenario");
  const seed = query.get("seed");
  const seedArgs = seed === null ? [] : ["--seed", seed];

  // Kept in memory only: a page load starts on a fresh folder.
  const saveDir = "/run/pizza-rider";

  function headlessRuns() {
    if (scenarios.length > 0)
      return scenarios.map((file, i) => ({
        file,
        copy: `/run/scenario-${i}.scenario`,
        args: ["--headless", "--script", `/run/scenario-${i}.scenario`, "--data-dir", saveDir, ...seedArgs],
      }));
    if (query.has("bench")) return [{ args: ["--headless", "--bench", "--data-dir", saveDir, ...seedArgs] }];
    return [];
  }

  const runs = headlessRuns();

  // Fills in the module's settings for a headless run; false for the game itself.
  function configure(module) {
    if (runs.length === 0) return false;
    module.noInitialRun = true;
    module.print = (line) => console.log(line);
    module.printErr = (line) => console.warn(line);
    module.preRun = [
      ...[module.preRun ?? []].flat(),
      () => {
        module.FS.mkdirTree("/run");
        for (const run of runs.filter((r) => r.file))
          module.FS.createPreloadedFile("/run", run.copy.slice("/run/".length), run.file, true, false);
      },
    ];
    module.onRuntimeInitialized = () => {
      for (const run of runs) {
        const status = module.callMain(run.args);
        console.log(`{"exit": ${status}}`);
        if (status !== 0) break;
      }
    };
    return true;
  }

  return { configure, headless: runs.length > 0 };
})();
