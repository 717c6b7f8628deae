// Records whose intent is plain are mended, not thrown away: each keeps its progress, says so in
// one log line and is written mended at its next save. A preference value out of range resets
// that key alone; the balance and the switches stay, and the file is still copied aside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/json/Json.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/economy/EconomyManager.h"
#include "game/player/PlayerController.h"
#include "tests/game/GameFixture.h"
#include "tests/support/FileText.h"

namespace {

using ::testing::HasSubstr;

// A rider with capacity level 2, charge level 1 and the Chopper bought, as a file could hold it.
JsonValue Rider() {
    // Chopper is at index 0 and Racing is the one model left locked. The cases below rely on both:
    // their checks look at element 0, and Racing serves as an active name that the rider does not
    // own.
    return JsonValue::parse(R"({
      "motorcycleData": {"motorcycleDatas": [{"Name": "Chopper", "isUnlocked": true},
        {"Name": "Racing", "isUnlocked": false}, {"Name": "Vespa", "isUnlocked": true}],
        "activeMotorcycleName": "Chopper"},
      "currentStackCapacityLevel": 2, "currentChargeSpeedLevel": 1, "Initialized": true})");
}

// A staff record with A and B hired and the same two levels as the rider. Its dataName equals the
// file name without the slash and the extension, which is what the mending falls back to when the
// member is gone.
JsonValue Staff() {
    return JsonValue::parse(R"({
      "staffDatas": [{"name": "A", "isUnlocked": true}, {"name": "B", "isUnlocked": true},
        {"name": "C", "isUnlocked": false}],
      "currentStackCapacityLevel": 2, "currentChargeSpeedLevel": 1, "dataName": "StaffData",
      "Initialized": true})");
}

// One damaged record. The game starts on what record() builds, and check runs twice: after that
// start, and again after a save and a restart. A null logged means that the value is read as it
// stands and no mending line may appear.
struct RepairCase {
    const char* name;
    const char* file;
    std::function<JsonValue()> record;
    const char* logged;  // what the mending line says
    // What the record in the game holds after the start.
    std::function<void(LevelManager&)> check;
};

class RepairedRecordTest : public GameFixture {};

// Runs each case through start, check, save, restart and check. The second round shows that the
// mended record was what got saved: a file still damaged would log another mending line.
TEST_F(RepairedRecordTest, ARecordWhoseIntentIsPlainIsMendedAndKeepsItsProgress) {
    const auto riderKeepsItsLevels = [](const LevelManager& level) {
        EXPECT_EQ(level.playerData.currentStackCapacityLevel, 2);
        EXPECT_EQ(level.playerData.currentChargeSpeedLevel, 1);
        // Index 0 is the Chopper only while the list is in the settings' order, so this also fails
        // if a reordered list is taken as it comes.
        EXPECT_TRUE(level.playerData.motorcycleData.motorcycleDatas[0].isUnlocked)
            << "the Chopper stays bought";
    };
    const auto staffKeepsItsHires = [](const LevelManager& level) {
        EXPECT_EQ(level.staffData.dataName, "StaffData");
        EXPECT_TRUE(level.staffData.staffDatas[1].isUnlocked);
        EXPECT_EQ(level.staffData.currentStackCapacityLevel, 2);
    };
    const RepairCase cases[] = {
        {"motorcycles in another order", "/PlayerData.json",
         [] {
             JsonValue r = Rider();
             auto& list = r["motorcycleData"]["motorcycleDatas"];
             // Gives Vespa, Chopper, Racing. The new array is built in full before it is assigned,
             // so list may stand on both sides.
             list = JsonValue::array({list[2], list[0], list[1]});
             return r;
         },
         "motorcycleData.motorcycleDatas put in the settings' order",
         [&](LevelManager& level) {
             riderKeepsItsLevels(level);
             // Before the mending this place held Vespa. The levels, the purchase and the active
             // name must survive the move.
             EXPECT_EQ(level.playerData.motorcycleData.motorcycleDatas[0].Name, "Chopper");
             EXPECT_EQ(level.playerData.motorcycleData.activeMotorcycleName, "Chopper");
         }},
        {"levels written as 2.0 and 1.0", "/PlayerData.json",
         [] {
             JsonValue r = Rider();
             // A whole number with a fraction part of zero counts as a level: 2.0 is read as 2 and
             // nothing is logged, hence the null in this case.
             r["currentStackCapacityLevel"] = 2.0;
             r["currentChargeSpeedLevel"] = 1.0;
             return r;
         },
         nullptr, riderKeepsItsLevels},
        {"an active motorcycle not owned", "/PlayerData.json",
         [] {
             JsonValue r = Rider();
             // Racing is in the list but locked. Of the two owned models, Chopper and Vespa, the
             // mending rides Vespa, although Chopper comes first in the list.
             r["motorcycleData"]["activeMotorcycleName"] = "Racing";
             return r;
         },
         R"(activeMotorcycleName "Racing" is not a motorcycle the rider owns: riding "Vespa")",
         [&](LevelManager& level) {
             riderKeepsItsLevels(level);
             EXPECT_EQ(level.playerData.motorcycleData.activeMotorcycleName, "Vespa");
         }},
        {"an unknown active motorcycle", "/PlayerData.json",
         [] {
             JsonValue r = Rider();
             // This name is in no list at all, unlike the locked Racing above, and the outcome is
             // the same fallback to Vespa.
             r["motorcycleData"]["activeMotorcycleName"] = "Tractor";
             return r;
         },
         R"(activeMotorcycleName "Tractor" is not a motorcycle the rider owns)",
         [&](LevelManager& level) {
             riderKeepsItsLevels(level);
             EXPECT_EQ(level.playerData.motorcycleData.activeMotorcycleName, "Vespa");
         }},
        {"a staff record without dataName", "/StaffData.json",
         [] {
             JsonValue r = Staff();
             r.erase("dataName");
             return r;
         },
         R"(dataName taken from the file name, "StaffData")", staffKeepsItsHires},
        {"a staff record with a null dataName and a level as 2.0", "/StaffData.json",
         [] {
             JsonValue r = Staff();
             // Null is treated like a missing member. The level written as 2.0 adds no line of its
             // own, so one mending line is still expected for the two oddities.
             r["dataName"] = nullptr;
             r["currentStackCapacityLevel"] = 2.0;
             return r;
         },
         R"(dataName taken from the file name, "StaffData")", staffKeepsItsHires},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::string> keptAside;
        ASSERT_TRUE(StartOnSave(c.file, c.record().dump(2), keptAside));
        EXPECT_FALSE(keptAside) << "mended, not set aside";
        c.check(Level());
        std::vector<std::string> mended;
        // Only the mending lines are gathered, so other lines logged during the start do not upset
        // the count.
        for (const std::string& line : LogLines())
            if (line.find("was mended") != std::string::npos) mended.push_back(line);
        // The count is asserted before mended[0] is read, as an empty list has no first element.
        if (c.logged) {
            ASSERT_EQ(mended.size(), 1u) << ::testing::PrintToString(LogLines());
            EXPECT_THAT(mended[0], HasSubstr(c.file));
            EXPECT_THAT(mended[0], HasSubstr(c.logged));
        } else {
            EXPECT_TRUE(mended.empty()) << ::testing::PrintToString(mended);
        }
        // The next save writes the mended record, which reads back as it is.
        Level().SaveData(Level().playerData);
        // Both records are saved whatever the case, so the loop need not know which of the two
        // files was damaged.
        Level().SaveData(Level().staffData, "StaffData", false);
        StopGame();
        ASSERT_TRUE(StartGame());
        // For a case that logged a mending line on its first start, this relies on LogLines
        // holding the lines of the current start only.
        for (const std::string& line : LogLines()) EXPECT_THAT(line, ::testing::Not(HasSubstr("was mended")));
        c.check(Level());
    }
}

// One preference file with a single bad value. The key named here falls back to zero and the other
// number keeps its value: with ServeCount at -4 the balance stays 275 and the count becomes 0.
struct PreferenceKeyCase {
    const char* name;
    // An unfinished piece of JSON: it ends inside the open "ints" object, after a comma, and the
    // test adds the switches and the closing braces.
    const char* bad;  // the members of the bad value, as in the file
    const char* key;  // the key reset
    float balance;    // after the start
    int served;       // after the start
};

TEST_F(RepairedRecordTest, APreferenceValueOutOfRangeResetsThatKeyAlone) {
    const PreferenceKeyCase cases[] = {
        {"negative delivery count", R"("floats": {"MoneyAmount": 275}, "ints": {"ServeCount": -4,)",
         "ServeCount", 275.0f, 0},
        {"NaN balance", R"("floats": {"MoneyAmount": "nan"}, "ints": {"ServeCount": 31,)", "MoneyAmount",
         0.0f, 31},
        {"negative balance", R"("floats": {"MoneyAmount": -250}, "ints": {"ServeCount": 31,)", "MoneyAmount",
         0.0f, 31},
        {"balance as an int", R"("ints": {"MoneyAmount": 250, "ServeCount": 31,)", "MoneyAmount", 0.0f, 31},
    };
    const auto file = DataFolderPath().parent_path() / "data.prefs.json";
    for (const PreferenceKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        StopGame();
        // Files left by the case before would spoil the count of exactly one copy set aside.
        RemovePreferenceFiles();
        // The first case becomes {"floats": {"MoneyAmount": 275}, "ints": {"ServeCount": -4,
        // "SoundOn": 0, "VibrationOn": 0}}.
        const std::string text = std::string("{") + c.bad + R"( "SoundOn": 0, "VibrationOn": 0}})";
        // The log carries over from case to case, so its length is noted here and only the lines
        // after this mark are judged.
        const std::size_t logBefore = PreferenceLog().size();
        WritePreferences(text);
        ASSERT_TRUE(StartGame());

        EXPECT_EQ(Economy().CurrencyAmounts.at(CurrencyType::Money), c.balance);
        EXPECT_EQ(Preferences().GetInt("ServeCount", 0), c.served);
        // The fallback passed in is 1, so a 0 can only come from the stored value; a switch lost
        // in the mending would read as 1.
        EXPECT_EQ(Preferences().GetInt("SoundOn", 1), 0) << "the switches stay as the player set them";
        EXPECT_EQ(Preferences().GetInt("VibrationOn", 1), 0);
        // The two iterators come from separate calls, so PreferenceLog must hand out the same
        // container each time.
        const std::vector<std::string> logged(PreferenceLog().begin() + static_cast<long>(logBefore),
                                              PreferenceLog().end());
        ASSERT_EQ(logged.size(), 1u) << ::testing::PrintToString(logged);
        EXPECT_THAT(logged[0], HasSubstr(std::string("\"") + c.key + "\""));
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().starts_with("data.prefs.json.broken-"))
                aside.push_back(entry);
        ASSERT_EQ(aside.size(), 1u);
        // The log line must name the very copy found in the folder, so that a reader of the log
        // can find the original.
        EXPECT_THAT(logged[0], HasSubstr(aside[0].filename().string()));
        EXPECT_TRUE(Slurp(aside[0]) == text) << "the file is copied aside as it was";
        const std::string mended = Slurp(file);
        EXPECT_THAT(mended, HasSubstr("\"VibrationOn\": 0")) << "written back at once, mended";
        // Looks for the key followed by a minus sign, such as "ServeCount": -4. A key that was
        // dropped and a key written as zero both pass.
        EXPECT_THAT(mended, ::testing::Not(HasSubstr(std::string("\"") + c.key + "\": -")));
    }
}

}  // namespace
