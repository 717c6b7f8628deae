#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/GameSession.h"
#include "app/bot/AutoplayBot.h"
#include "bench/AllocationCounter.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;
constexpr int kWarmUpMinutes = 4;

std::filesystem::path MakeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pizza-rider-autoplay-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("mkdtemp failed");
}

// A fresh game that the autoplay bot has played for four minutes, as `--headless --autoplay
// --minutes 5` plays it up to its last minute.
class BotPlayedTown {
  public:
    BotPlayedTown() {
        options_.dataDir = root_ / "data";
        session_.emplace(options_, GameSession::Sound::Silent, [](std::string_view) {});
        if (!session_->CreateGame()) throw std::runtime_error("the town does not start");
        Get().Start();
        bot_.emplace(Get(), options_.frameTime);
        for (int i = 0; i < kWarmUpMinutes * kFramesPerMinute; ++i) bot_->Step();
    }
    ~BotPlayedTown() {
        Get().Quit();
        bot_.reset();
        session_.reset();
        std::filesystem::remove_all(root_);
    }
    BotPlayedTown(const BotPlayedTown&) = delete;
    BotPlayedTown& operator=(const BotPlayedTown&) = delete;

    Game& Get() { return session_->GetGame(); }
    AutoplayBot& Bot() { return *bot_; }
    void Frame() { Get().Frame(options_.frameTime); }

  private:
    std::filesystem::path root_ = MakeScratchFolder();
    AppOptions options_;
    std::optional<GameSession> session_;
    std::optional<AutoplayBot> bot_;
};

void CountAllocations(benchmark::State& state, std::uint64_t before) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocsPerFrame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
}

// The bot's fifth minute: its own bookkeeping, what its purchases cost (the town still grows)
// and the game's frames.
void BM_AutoplayFifthMinute(benchmark::State& state) {
    BotPlayedTown town;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) town.Bot().Step();
    CountAllocations(state, before);
}
BENCHMARK(BM_AutoplayFifthMinute)->Unit(benchmark::kMicrosecond)->Iterations(kFramesPerMinute);

// The town the bot built, left to run for a minute with nobody at the controls: the game's
// own frames only; `allocsPerFrame` should stay at zero.
void BM_BotTownFrame(benchmark::State& state) {
    BotPlayedTown town;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) town.Frame();
    CountAllocations(state, before);
}
BENCHMARK(BM_BotTownFrame)->Unit(benchmark::kMicrosecond)->Iterations(kFramesPerMinute);

}  // namespace
