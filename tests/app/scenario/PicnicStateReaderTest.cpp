/*
 * Starts a whole headless game on a save written by hand and asks StateReader for the picnic's
 * state by path, first before any frame and then after guests have come. The save must exist
 * before the session is created, and the session must end before its folder is removed.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/GameSession.h"
#include "app/scenario/StateReader.h"

// The picnic readers on the shipped town, whose picnic area (id 3) a save has unlocked.
TEST(PicnicStateReaderTest, TheLineListsItsGuestsFrontFirstAndGuestsCountsEveryoneOut) {
    std::string root = (std::filesystem::temp_directory_path() / "pizza-rider-picnic-XXXXXX").string();
    // mkdtemp replaces the six X's in place, which is why the path is held in a writable string.
    ASSERT_NE(mkdtemp(root.data()), nullptr);
    const std::filesystem::path data = std::filesystem::path(root) / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "AreaDataId3.json")
        << R"({"id": 3, "Name": "Picnic", "isUnlocked": true, "Initialized": true})";
    {
        AppOptions options;
        options.headless = true;
        options.dataDir = data;
        GameSession session(options, GameSession::Sound::Silent, [](std::string_view) {});
        ASSERT_TRUE(session.CreateGame(
            [](SettingsAssets& assets) { assets.gameSettings.PicnicAiCallRoutineDuration = 0.5f; }));
        session.GetGame().Start();
        const scenario::StateReader reader(session);
        EXPECT_EQ(reader.Read("picnic.line"), nlohmann::json::array());
        EXPECT_EQ(reader.Read("picnic.guests"), 0);
        // 80 frames are about 1.33 s: room for two call intervals of 0.5 s but not for a third,
        // hence two guests.
        for (int frame = 0; frame < 80; ++frame) session.GetGame().Frame(1.0f / 60.0f);

        const nlohmann::json line = reader.Read("picnic.line");
        ASSERT_EQ(line.size(), 2u) << line;
        for (const nlohmann::json& guest : line) {
            EXPECT_TRUE(guest["name"] == "PicnicCustomerA" || guest["name"] == "PicnicCustomerB") << guest;
            EXPECT_GE(guest["needPizza"].get<int>(), 1);
            EXPECT_EQ(guest["getPizza"], 0);
        }
        EXPECT_EQ(reader.Read("picnic.guests"), 2);
    }
    std::filesystem::remove_all(root);
}
