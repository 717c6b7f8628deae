#include "app/bot/AutoplayBot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/GameSession.h"
#include "game/core/Game.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
// Far beyond the fastest motorcycle's step in one frame: anything more is a jump, not a ride.
constexpr float kLongestRideStep = 1.0f;

TEST(AutoplayBotTest, TenGameMinutesOnAFreshSaveBuyABuildingOrAnAreaByRiding) {
    platform_test::ScratchFolder folder;
    AppOptions options;
    options.dataDir = folder.Path() / "data";
    options.seed = 7;
    GameSession session(options, GameSession::Sound::Silent, [](std::string_view) {});
    ASSERT_TRUE(session.CreateGame());
    Game& game = session.GetGame();
    game.Start();
    AutoplayBot bot(game, kFrameTime);
    Transform& rider = game.Town().player->transform();
    float longestStep = 0.0f;
    for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
        const glm::vec3 before = rider.Position();
        bot.Step();
        const glm::vec3 after = rider.Position();
        longestStep = std::max(longestStep, std::hypot(after.x - before.x, after.z - before.z));
    }
    game.Quit();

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
    EXPECT_FLOAT_EQ(record.Spent(), spent);
    EXPECT_TRUE(std::is_sorted(purchases.begin(), purchases.end(),
                               [](const auto& a, const auto& b) { return a.time < b.time; }));
}

}  // namespace
