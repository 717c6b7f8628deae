#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"

// Disk writes the game makes during play: the balance on every coin, a save file on every
// purchase, an analytics line now and then. Wall time, since a flush waits on the disk, not
// the CPU. Run on the filesystem that holds the temp folder.

namespace {
class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pizza-rider-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// One "MoneyAmount" write, as each collected coin makes; arg 0 = rename only (the store's
// default), 1 = with the disk flushes.
void BM_PreferenceWrite(benchmark::State& state) {
    BenchFolder folder;
    const auto durability = state.range(0) == 0 ? AtomicFile::Durability::SurvivesCrash
                                                : AtomicFile::Durability::SurvivesPowerLoss;
    PreferenceStore store(folder.Path() / "pizza-rider.prefs.json", {}, durability);
    store.SetInt("ServeCount", 3);
    float money = 0.0f;
    store.SetFloat("MoneyAmount", money);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) store.SetFloat("MoneyAmount", money += 10.0f);
    // The file names are kept between writes; the text is the JSON library's, built afresh.
    state.counters["allocsPerWrite"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PreferenceWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One 8 KiB save file replaced through the data folder (temp file, fsync, rename, folder fsync).
void BM_SaveFileWrite8KiB(benchmark::State& state) {
    BenchFolder folder;
    DataFolder data(folder.Path() / "pizza-rider");
    const std::string save(8192, ' ');
    for (auto _ : state) data.WriteAllText("/PlayerData.json", save);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(save.size()));
}
BENCHMARK(BM_SaveFileWrite8KiB)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_AnalyticsEvent(benchmark::State& state) {
    BenchFolder folder;
    AnalyticsClient analytics(folder.Path() / "pizza-rider.events.jsonl", {});
    for (auto _ : state) analytics.StartTimer("LevelStarted");
}
BENCHMARK(BM_AnalyticsEvent)->Unit(benchmark::kMicrosecond)->UseRealTime();
}  // namespace
