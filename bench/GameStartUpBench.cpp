#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/Game.h"

namespace {

// The services of a headless run, in a scratch folder removed afterwards.
class Services {
  public:
    Services() : preferences_(root_ / "data.prefs.json", {}), analytics_(root_ / "data.events.jsonl", {}) {}
    ~Services() { std::filesystem::remove_all(root_); }
    GameServices Get() { return {preferences_, writer_, analytics_, haptics_, audio_}; }
    std::filesystem::path DataFolder() const { return root_ / "data"; }

  private:
    static std::filesystem::path MakeRoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pizza-rider-bench-XXXXXX").string();
        return mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("mkdtemp failed");
    }

    std::filesystem::path root_ = MakeRoot();
    FileWriter writer_;
    PreferenceStore preferences_;
    AnalyticsClient analytics_;
    Haptics haptics_;
    AudioDevice audio_ = AudioDevice::OpenSilent();
};

// Reading the content, building the shipped town and baking its walkable mesh.
void BM_BuildShippedTown(benchmark::State& state) {
    Services services;
    GameOptions options;
    options.dataFolder = services.DataFolder();
    for (auto _ : state) {
        GameLoad load = Game::Create(options, services.Get());
        if (!load.game) state.SkipWithError("the shipped town does not build");
        benchmark::DoNotOptimize(load.game.get());
    }
}
BENCHMARK(BM_BuildShippedTown)->Unit(benchmark::kMillisecond);

// A whole start-up on an existing save: build, then the start order reading every record.
void BM_StartOnExistingSave(benchmark::State& state) {
    Services services;
    GameOptions options;
    options.dataFolder = services.DataFolder();
    Game::Create(options, services.Get()).game->Start();  // the first start writes the save
    for (auto _ : state) {
        GameLoad load = Game::Create(options, services.Get());
        load.game->Start();
        benchmark::DoNotOptimize(load.game.get());
    }
}
BENCHMARK(BM_StartOnExistingSave)->Unit(benchmark::kMillisecond);

}  // namespace
