#include "app/BenchRunner.h"

#include <sys/resource.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/heap.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/FullTownSave.h"
#include "app/GameSession.h"
#include "game/economy/MoneyBurst.h"

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 60 * 60;  // a minute of play: couriers out, the picnic filling up
constexpr int kMeasuredFrames = 60 * 30;
constexpr int kLoosePickUps = 100;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double PeakMegabytes() {
#ifdef __EMSCRIPTEN__
    // WebAssembly memory only grows, and getrusage knows nothing of it.
    return static_cast<double>(emscripten_get_heap_size()) / (1024.0 * 1024.0);
#endif
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}
}  // namespace

struct StartUp {
    double startUpMs = 0.0;
    double firstFrameMs = 0.0;
};

// A start with nothing saved and no mesh in the user's cache: `firstRun` reads the mesh baked
// with the build, as the first start on a machine does; otherwise the mesh is baked in full, as
// for content the build did not bake.
std::optional<double> MeasureStartUpWithoutCache(const AppOptions& options, bool firstRun) {
    const auto begin = Clock::now();
    GameSession session(options, GameSession::Sound::Silent, PrintToStderr);
    if (firstRun)
        session.StartAsFirstRun();
    else
        session.BakeAfresh();
    if (!session.CreateGame()) return std::nullopt;
    session.GetGame().Start();
    const double ms = Milliseconds(Clock::now() - begin);
    session.GetGame().Quit();
    return ms;
}

// A fresh save as a player gets it, then the save is rewritten with everything bought.
std::optional<StartUp> MeasureStartUpAndBuyEverything(const AppOptions& options) {
    const auto begin = Clock::now();
    GameSession session(options, GameSession::Sound::Silent, PrintToStderr);
    if (!session.CreateGame()) return std::nullopt;
    Game& game = session.GetGame();
    game.Start();
    StartUp figures;
    figures.startUpMs = Milliseconds(Clock::now() - begin);
    game.Frame(options.frameTime);
    figures.firstFrameMs = Milliseconds(Clock::now() - begin);
    game.Quit();
    DataFolder folder = session.Folder();
    WriteFullTownSave(game, folder);
    return figures;
}

int RunBench(const AppOptions& options) {
    const std::optional<double> baking = MeasureStartUpWithoutCache(options, false);
    if (!baking) return 1;
    const std::optional<double> firstRun = MeasureStartUpWithoutCache(options, true);
    if (!firstRun) return 1;
    const std::optional<StartUp> startUp = MeasureStartUpAndBuyEverything(options);
    if (!startUp) return 1;
    GameSession session(options, GameSession::Sound::Silent, PrintToStderr);
    // The loose pick-ups must stay in the scene to be measured.
    if (!session.CreateGame([](SettingsAssets& a) { AllowLoosePickUps(a, kLoosePickUps); })) return 1;
    Game& busy = session.GetGame();
    busy.Start();
    MoneyBurst::Pay({0.0f, 0.0f, 0.0f}, kLoosePickUps);
    for (int i = 0; i < kWarmUpFrames; ++i) busy.Frame(options.frameTime);
    std::vector<double> frames;
    frames.reserve(kMeasuredFrames);
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const auto t = Clock::now();
        busy.Frame(options.frameTime);
        frames.push_back(Milliseconds(Clock::now() - t));
    }
    std::sort(frames.begin(), frames.end());
    nlohmann::ordered_json out;
    out["startupMs"] = startUp->startUpMs;
    out["firstFrameMs"] = startUp->firstFrameMs;
    out["startupFirstRunMs"] = *firstRun;
    out["startupBakingMs"] = *baking;
    out["frameMedianMs"] = frames[frames.size() / 2];
    out["frameP99Ms"] = frames[frames.size() * 99 / 100];
    out["peakMemoryMB"] = PeakMegabytes();
    out["objects"] = busy.GetScene().Objects().size();
    std::printf("%s\n", out.dump().c_str());
    busy.Quit();
    return 0;
}
