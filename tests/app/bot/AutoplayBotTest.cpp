/*
 * Lets the bot play real headless games, one frame per Step, and judges it by the PlayRecord it
 * leaves. BotGame owns a game with its own scratch save and a fixed seed; the bot borrows that
 * game, so it is declared after it and dies first. One test follows a game from nothing for ten
 * minutes, the other takes a button away and checks that the bot names it and carries on.
 */
#include "app/bot/AutoplayBot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/GameSession.h"
#include "engine/scene/Scene.h"
#include "game/core/Game.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
// Far beyond the fastest motorcycle's step in one frame: anything more is a jump, not a ride.
constexpr float kLongestRideStep = 1.0f;

// A headless game on a fresh save in a scratch folder.
class BotGame {
  public:
    // The starting balance is written to the preferences before CreateGame, since the game is
    // built on that save. If creation fails the constructor throws, and then the destructor, with
    // its Quit, does not run.
    explicit BotGame(std::uint64_t seed, float balance = 0.0f)
        : options_(Options(folder_, seed)),
          session_(options_, GameSession::Sound::Silent, [](std::string_view) {}) {
        if (balance > 0.0f) session_.Preferences().SetFloat("MoneyAmount", balance);
        if (!session_.CreateGame()) throw std::runtime_error("the game does not start");
        session_.GetGame().Start();
    }
    ~BotGame() { session_.GetGame().Quit(); }
    Game& Get() { return session_.GetGame(); }

  private:
    static AppOptions Options(const platform_test::ScratchFolder& folder, std::uint64_t seed) {
        AppOptions options;
        options.dataDir = folder.Path() / "data";
        options.seed = seed;
        return options;
    }
    // The order of these members matters: the options take their path from the folder and the
    // session is built from the options. Destruction runs backwards, so the session is gone before
    // its folder.
    platform_test::ScratchFolder folder_;
    AppOptions options_;
    GameSession session_;
};

void Play(AutoplayBot& bot, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / kFrameTime); ++frame) bot.Step();
}

bool Bought(const PlayRecord& record, const std::string& name) {
    const auto& p = record.Purchases();
    return std::any_of(p.begin(), p.end(), [&](const PlayRecord::Purchase& x) { return x.name == name; });
}

TEST(AutoplayBotTest, TenGameMinutesOnAFreshSaveBuyABuildingOrAnAreaByRiding) {
    BotGame botGame(7);
    Game& game = botGame.Get();
    AutoplayBot bot(game, kFrameTime);
    Transform& rider = game.Town().player->transform();
    float longestStep = 0.0f;
    // 10 * 60 * 60 is 36000 frames of 1/60 s, the 600 s that the record must show below.
    for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
        const glm::vec3 before = rider.Position();
        bot.Step();
        const glm::vec3 after = rider.Position();
        // Only x and z count, so a change of height is not taken for a jump.
        longestStep = std::max(longestStep, std::hypot(after.x - before.x, after.z - before.z));
    }

    const PlayRecord& record = bot.Record();
    const auto& purchases = record.Purchases();
    EXPECT_TRUE(std::any_of(purchases.begin(), purchases.end(), [](const PlayRecord::Purchase& p) {
        return p.name.starts_with("building ") || p.name.starts_with("area ");
    }));
    EXPECT_LE(longestStep, kLongestRideStep);
    EXPECT_GT(record.RiderDeliveries(), 0);
    EXPECT_NEAR(record.Time(), 600.0f, 0.1f);
    float spent = 0.0f;
    for (const PlayRecord::Purchase& p : purchases) spent += p.price;
    // The running total must agree with the purchases listed one by one.
    EXPECT_FLOAT_EQ(record.Spent(), spent);
    EXPECT_TRUE(std::is_sorted(purchases.begin(), purchases.end(),
                               [](const auto& a, const auto& b) { return a.time < b.time; }));
}

TEST(AutoplayBotTest, AButtonThePanelDoesNotHaveIsNamedAndTheRestIsStillBought) {
    BotGame botGame(3, 300.0f);
    Game& game = botGame.Get();
    // The garage's panel without its capacity button, as a build that lacks it would be.
    for (const auto& object : game.GetScene().Objects())
        if (object->Name() == "PlayerCapacityGroup") object->SetName("SomethingElse");
    // The bot is made after the renaming, so it never sees the button under its usual name.
    AutoplayBot bot(game, kFrameTime);
    Play(bot, 120.0f);

    const PlayRecord& record = bot.Record();
    const auto& missing = record.Missing();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "no button UpgradeUI.PlayerCapacityGroup"),
              missing.end());
    EXPECT_TRUE(Bought(record, "rider charge speed 1"));
    EXPECT_FALSE(Bought(record, "rider capacity 1"));
    // Set aside, it no longer holds up what comes after it in price.
    EXPECT_TRUE(Bought(record, "building 3 (CornerShop)"));
}

}  // namespace
