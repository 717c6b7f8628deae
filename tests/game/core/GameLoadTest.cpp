/*
 * Starts the game on a test town or settings with a single mistake and checks that creation is
 * refused with the expected message. A test hands over a change to the town, a change to the
 * settings or both; the changed town is written to a file of its own, the options are pointed at
 * it, and the messages of the resulting faults come back for matching. The test of an absent town
 * file skips that helper and creates the game directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/json/Json.h"
#include "tests/game/GameFixture.h"

namespace {

// Starts games on a broken copy of the test town.
struct GameLoadTest : GameFixture {
    // `breakTown` is a plain function pointer, so only lambdas without captures fit; `adjust` may
    // capture.
    std::vector<std::string> FaultsWithTown(void (*breakTown)(JsonValue&),
                                            std::function<void(SettingsAssets&)> adjust = {}) {
        std::ifstream in(std::filesystem::path(PIZZA_RIDER_SOURCE_DIR) / "tests/game/TestTown.json");
        std::stringstream text;
        text << in.rdbuf();
        JsonValue town = JsonValue::parse(text.str());
        breakTown(town);
        options.townFile = TownFile();
        // The temporary stream closes at the end of this statement, so the whole town is on disk
        // before CreateGame reads it.
        std::ofstream(options.townFile) << town.dump(2);
        std::vector<std::string> messages;
        for (const JsonFault& fault : CreateGame(std::move(adjust))) messages.push_back(fault.message);
        return messages;
    }
    std::string TownFile() const { return (DataFolderPath().parent_path() / "town.json").string(); }
};

}  // namespace

TEST_F(GameLoadTest, RefusesATownThatDoesNotFitItsContentNamingTheTownFileAndTheEntry) {
    using ::testing::ElementsAre;
    EXPECT_THAT(FaultsWithTown([](JsonValue& t) { t["buildings"][1]["name"] = "Castle"; }),
                ElementsAre(TownFile() + ": buildings[1] (id 1): no look named \"Castle\" in the settings' "
                                         "buildingProperties"));
    EXPECT_THAT(FaultsWithTown([](JsonValue& t) { t["props"][0]["look"] = "Statue"; }),
                ElementsAre(TownFile() + ": props[0].look: no look named \"Statue\""));
    EXPECT_THAT(FaultsWithTown([](JsonValue& t) { t["roads"][0]["look"] = "Gravel"; }),
                ElementsAre(TownFile() + ": roads[0].look: no material named \"Gravel\""));
    // Erasing index 1 takes one of three spawn points away, which leaves 2 for 3 staff slots.
    EXPECT_THAT(
        FaultsWithTown([](JsonValue& t) { t["pizzaShop"]["courierSpawnPoints"].erase(1); }),
        ElementsAre(TownFile() + ": pizzaShop.courierSpawnPoints: needs a courier spawn point for each "
                                 "of the 3 staff slots, found 2"));
}

TEST_F(GameLoadTest, RefusesSettingsThatDoNotCoverTheTown) {
    // The town is what changes here, yet the fault names the settings: id 40 has no entry in their
    // price list.
    const std::vector<std::string> faults =
        FaultsWithTown([](JsonValue& t) { t["buildings"][2]["id"] = 40; });
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(faults.front(),
                ::testing::HasSubstr("settings.json: gameSettings.buildingUnlockPricesByIds"));
    EXPECT_THAT(faults.front(), ::testing::HasSubstr("40"));
}

TEST_F(GameLoadTest, RefusesATemplateWithoutABuilder) {
    // The town is written unchanged, so the renamed template is the one mistake. The matcher
    // checks the end of the message because the folder in front of settings.json varies.
    const std::vector<std::string> faults = FaultsWithTown(
        [](JsonValue&) {},
        [](SettingsAssets& assets) { assets.gamePrefabsData.PrefabDataList[1].prefab = "Coin"; });
    EXPECT_THAT(faults,
                ::testing::ElementsAre(::testing::EndsWith(
                    "settings.json: gamePrefabsData.PrefabDataList[1].prefab: no template named \"Coin\"")));
}

TEST_F(GameLoadTest, RefusesALockedMaterialTheLooksDoNotHave) {
    const std::vector<std::string> faults = FaultsWithTown(
        [](JsonValue&) {}, [](SettingsAssets& assets) { assets.gameSettings.lockedMat = "Fog"; });
    EXPECT_THAT(faults, ::testing::ElementsAre(::testing::EndsWith(
                            "settings.json: gameSettings.lockedMat: no material named \"Fog\"")));
}

TEST_F(GameLoadTest, RefusesAMissingTownFile) {
    // Calls CreateGame itself, since FaultsWithTown would write a town and point the option at it.
    options.townFile = DataFolderPath() / "nowhere.json";
    const std::vector<JsonFault> faults = CreateGame();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults.front().message,
              options.townFile.string() + ": cannot open for reading: No such file or directory");
}
