#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/CurrencyType.h"
#include "game/economy/EconomyManager.h"
#include "game/player/UpgradeUI.h"
#include "game/ui/UIManager.h"

// The frame in which the player buys something, beside a normal frame of the same game: what
// the save of a purchase adds to the frame the player watches. The game runs as the app runs it,
// on a data folder in the temp folder (which should be on the disk, not in memory), with wall
// time, since the save waits on the disk.

namespace {
// The first row of the shipped upgrade table: the rider's capacity.
constexpr std::size_t kRiderCapacityRow = 0;

constexpr int kWarmUpFrames = 120;
constexpr int kPurchases = 60;
// Frames between two purchases; then the writer is let finish, so that each purchase starts with
// nothing left to write.
constexpr int kFramesBetween = 30;

std::filesystem::path MakeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pizza-rider-purchase-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("mkdtemp failed");
}

using Milliseconds = std::chrono::duration<double, std::milli>;

struct Spread {
    double median = 0;
    double max = 0;
};

Spread SpreadOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

class PurchasingGame {
  public:
    PurchasingGame() {
        options_.dataDir = root_ / "data";
        session_.emplace(options_, GameSession::Sound::Silent, PrintToStderr);
        if (!session_->CreateGame()) throw std::runtime_error("the town does not start");
        session_->GetGame().Start();
        GameManager::Instance()->EconomyManager().EarnCurrency(CurrencyType::Money, 1e9f);
        for (int i = 0; i < kWarmUpFrames; ++i) Frame();
    }
    ~PurchasingGame() {
        session_->GetGame().Quit();
        session_.reset();
        std::filesystem::remove_all(root_);
    }
    PurchasingGame(const PurchasingGame&) = delete;
    PurchasingGame& operator=(const PurchasingGame&) = delete;

    void Frame() { session_->GetGame().Frame(options_.frameTime); }

    // The rider's capacity upgrade, bought from its first level again and again.
    void Buy() { GameManager::Instance()->UIManager().upgradeUI->LevelUpgrade_OnClick(kRiderCapacityRow); }
    void SellBack() {
        LevelManager& level = GameManager::Instance()->LevelManager();
        GameData::PlayerData record = level.PlayerData();
        record.currentStackCapacityLevel = 0;
        level.SaveData(record);
        for (int i = 0; i < kFramesBetween; ++i) Frame();
        session_->Writer().Drain();
    }

  private:
    std::filesystem::path root_ = MakeScratchFolder();
    AppOptions options_;
    std::optional<GameSession> session_;
};

template <class Step>
double TimeOf(const Step& step) {
    const auto begin = std::chrono::steady_clock::now();
    step();
    return Milliseconds(std::chrono::steady_clock::now() - begin).count();
}

void BM_PurchaseFrame(benchmark::State& state) {
    PurchasingGame game;
    std::vector<double> normal;
    std::vector<double> buying;
    for (auto _ : state) {
        for (int i = 0; i < kPurchases; ++i) {
            game.SellBack();
            normal.push_back(TimeOf([&] { game.Frame(); }));
            buying.push_back(TimeOf([&] {
                game.Buy();
                game.Frame();
            }));
        }
    }
    const Spread normalSpread = SpreadOf(normal);
    const Spread buyingSpread = SpreadOf(buying);
    state.counters["normalMedianMs"] = normalSpread.median;
    state.counters["normalMaxMs"] = normalSpread.max;
    state.counters["buyingMedianMs"] = buyingSpread.median;
    state.counters["buyingMaxMs"] = buyingSpread.max;
}
BENCHMARK(BM_PurchaseFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
