/*
 * Starts and stops whole games on a scratch data folder and checks what start-up leaves in memory
 * and on disk. The tests compare the level's records with the text of the save files: a first
 * start writes defaults, a later start takes what the files say, and a file that cannot be used is
 * set aside. Several tests write a file between StopGame() and the next StartGame(), because
 * records are read at start. The remaining tests cover the manager's registry, the order of events
 * on quitting and the size of the object pool.
 */
#include <gtest/gtest.h>

#include "engine/platform/json/Json.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/data/GameData/AreaData.h"
#include "game/data/GameData/BuildingData.h"
#include "game/town/Area.h"
#include "game/town/Building.h"
#include "tests/game/GameFixture.h"

namespace {

// The Initialized member of a save file, read from its text.
bool InitializedIn(const std::string& text) {
    // A missing member or one that is not a boolean throws here, so a half-written record fails
    // the test instead of reading as false.
    return JsonValue::parse(text).at("Initialized").get<bool>();
}

using StartUpTest = GameFixture;

}  // namespace

TEST_F(StartUpTest, FirstStartOnAnEmptyFolderWritesEveryDefaultRecordButTheVendors) {
    ASSERT_TRUE(StartGame());
    // The comparison is exact and in this order, so an extra file fails it as well as a missing
    // one. VendorData.json is absent on purpose.
    const std::vector<std::string> expected = {
        "AreaDataId0.json",        "AreaDataId1.json",     "AreaDataId2.json",
        "BuildingDataId0.json",    "BuildingDataId1.json", "BuildingDataId5.json",
        "CaravanRVStaffData.json", "PlayerData.json",      "StaffData.json"};
    EXPECT_EQ(SaveFiles(), expected);
    for (const std::string& file : expected) EXPECT_TRUE(InitializedIn(ReadSave(file))) << file;

    const LevelManager& level = Level();
    // The vendor has no file yet, but its default record must already be usable in memory.
    EXPECT_FALSE(level.VendorData().isUnlocked);
    EXPECT_TRUE(level.VendorData().Initialized());
    ASSERT_FALSE(level.PlayerData().motorcycleData.motorcycleDatas.empty());
    for (const auto& model : level.PlayerData().motorcycleData.motorcycleDatas)
        EXPECT_EQ(model.isUnlocked, model.Name == "Vespa") << model.Name.value_or("");
    EXPECT_EQ(level.PlayerData().motorcycleData.activeMotorcycleName, "Vespa");
    EXPECT_EQ(level.StaffData().dataName, "StaffData");
    EXPECT_EQ(level.CaravanRVStaffData().dataName, "CaravanRVStaffData");
    // If the two lists shared their elements, unlocking a slot in one staff record would unlock it
    // in the other and end up in both files.
    EXPECT_FALSE(level.StaffData().staffDatas.SharesElementsWith(level.CaravanRVStaffData().staffDatas));
}

TEST_F(StartUpTest, TheRegistryIsFilledAndClearedWithItsGame) {
    ASSERT_TRUE(StartGame());
    GameManager* manager = GameManager::Instance();
    ASSERT_EQ(manager, &Manager());
    EXPECT_TRUE(manager->Started());
    // Addresses are compared, not values: the level must use the game's own settings object rather
    // than a copy.
    EXPECT_EQ(&manager->LevelManager().GameSettings(), &GetGame().Assets().gameSettings);
    EXPECT_EQ(manager->LevelManager().levelParent, &GetScene().Find("Level")->transform());
    StopGame();
    EXPECT_EQ(GameManager::Instance(), nullptr);
    ASSERT_TRUE(StartGame()) << "a second game on the same folder starts as well";
    EXPECT_NE(GameManager::Instance(), nullptr);
}

TEST_F(StartUpTest, AnAreaPlacedUnlockedStartsUnlockedOnAFreshSaveOnly) {
    ASSERT_TRUE(StartGame());
    // An unknown id is reported as a failure of its own; the false returned after it would
    // otherwise satisfy an EXPECT_FALSE unnoticed.
    const auto unlocked = [&](int id) {
        for (Area* area : Level().areas)
            if (area->id == id) return area->isUnlocked;
        ADD_FAILURE() << "no area " << id;
        return false;
    };
    EXPECT_TRUE(unlocked(2));
    EXPECT_FALSE(unlocked(0));
    EXPECT_TRUE(FromJson<GameData::AreaData>(ReadSave("/AreaDataId2.json"), "AreaDataId2.json").isUnlocked);
    StopGame();

    // The file contradicts the town, which places area 2 unlocked, so the second start shows which
    // of the two wins.
    WriteSave("/AreaDataId2.json",
              R"({"id": 2, "Name": "Square", "isUnlocked": false, "Initialized": true})");
    ASSERT_TRUE(StartGame());
    EXPECT_FALSE(unlocked(2)) << "once the file exists, the file decides";
    EXPECT_FALSE(FromJson<GameData::AreaData>(ReadSave("/AreaDataId2.json"), "AreaDataId2.json").isUnlocked);
}

TEST_F(StartUpTest, BuildingsListedAsInitiallyUnlockedStartUnlocked) {
    ASSERT_TRUE(
        StartGame([](SettingsAssets& assets) { assets.gameSettings.buildingInitiallyUnlockedIds = {5}; }));
    // Comparing with id == 5 checks both directions: building 5 is open and the others stay
    // locked.
    for (Building* building : Level().buildings)
        EXPECT_EQ(building->isUnlocked, building->id == 5) << building->id;
    EXPECT_TRUE(FromJson<GameData::BuildingData>(ReadSave("/BuildingDataId5.json"), "b").isUnlocked);
}

TEST_F(StartUpTest, ASecondStartReadsTheFilesAndWritesNothing) {
    ASSERT_TRUE(StartGame());
    const std::string player = ReadSave("/PlayerData.json");
    StopGame();
    // The unusual member order and the unknown member "extra" would not be expected to survive a
    // rewrite, so finding the same text after the start shows that the file was left alone.
    WriteSave("/BuildingDataId5.json", R"({"isUnlocked": true, "Name": "Villa", "extra": 1, "id": 5})");
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(ReadSave("/PlayerData.json"), player);
    EXPECT_EQ(ReadSave("/BuildingDataId5.json"),
              R"({"isUnlocked": true, "Name": "Villa", "extra": 1, "id": 5})");
    Building* villa = Level().buildings.back();
    EXPECT_TRUE(villa->isUnlocked);
    EXPECT_FALSE(villa->buildingData.Initialized()) << "a record read from a file is not initialized";
}

TEST_F(StartUpTest, ABrokenSaveFileIsKeptAsideAndTheGameStarts) {
    struct Case {
        const char* file;
        const char* text;
        const char* reason;
    };
    // One text is broken JSON, the other is valid JSON with a member of the wrong type; both must
    // end the same way.
    const Case cases[] = {
        {"/PlayerData.json", "{\"motorcycleData\": ", "not valid JSON"},
        {"/AreaDataId0.json", R"({"id": 0, "isUnlocked": "yes"})", "isUnlocked: expected a boolean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::optional<std::string> keptAside;
        ASSERT_TRUE(StartOnSave(c.file, c.text, keptAside));
        const std::string name = std::filesystem::path(c.file).filename().string();
        ASSERT_TRUE(keptAside) << ::testing::PrintToString(SaveFiles())
                               << ::testing::PrintToString(LogLines());
        EXPECT_EQ(ReadSave(*keptAside), c.text) << "the broken file is kept as it was";
        EXPECT_TRUE(InitializedIn(ReadSave(c.file))) << "a default record took its place";
        // File name, reason and the name of the kept copy must stand together in one line, and in
        // one line only.
        const auto logged = std::count_if(LogLines().begin(), LogLines().end(), [&](const std::string& line) {
            return line.find(name) != std::string::npos && line.find(c.reason) != std::string::npos &&
                   line.find(*keptAside) != std::string::npos;
        });
        EXPECT_EQ(logged, 1);
    }
}

TEST_F(StartUpTest, QuittingEndsTheSessionThenLogsAndAsksTheAppToQuit) {
    ASSERT_TRUE(StartGame());
    std::string eventsWhenLogged;
    // The sink reads the analytics events at the moment the line is logged, so what it captures
    // shows that the session had ended before the log said so.
    GetScene().GetLog().SetSink([&](std::string_view line) {
        if (line == "EndSessionWorked") eventsWhenLogged = ReadAnalyticsEvents();
    });
    bool quitAsked = false;
    // The handler checks that the log line is already the last one when the app is asked to quit.
    Manager().SetQuitHandler([&] {
        quitAsked = true;
        EXPECT_EQ(LogLines().back(), "EndSessionWorked");
    });
    Step(3);
    GetGame().Quit();
    EXPECT_TRUE(quitAsked);
    EXPECT_NE(eventsWhenLogged.find(R"("event":"timer_stop","name":"LevelStarted")"), std::string::npos);
    const auto sessionEnd = eventsWhenLogged.find(R"("event":"session_end")");
    ASSERT_NE(sessionEnd, std::string::npos) << eventsWhenLogged;
    // A missing session_start also fails here, since find() then returns npos, the largest value.
    EXPECT_LT(eventsWhenLogged.find(R"("event":"session_start")"), sessionEnd);
}

TEST_F(StartUpTest, ThePoolIsBuiltFromTheSettingsBeforeTheLevel) {
    ASSERT_TRUE(StartGame());
    const GamePrefabsData& prefabs = GetGame().Assets().gamePrefabsData;
    // The pool must hold the sum of the sizes: entries of 3 and 5 would call for 8 copies.
    std::size_t expected = 0;
    for (const PrefabData& data : prefabs.PrefabDataList) expected += static_cast<std::size_t>(data.size);
    EXPECT_EQ(Pool().pooledObjects.size(), expected);
    // A copy in use would hang elsewhere, so this also shows that the pool is whole after the
    // start.
    for (OPrefabInfo* copy : Pool().pooledObjects) EXPECT_EQ(copy->transform().Parent(), Pool().poolParent);
}
