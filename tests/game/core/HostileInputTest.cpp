// Broken and hostile files, one table each: save files and the preference file the game must
// survive (moved aside, defaults, one log line, and the game plays on), and content it must
// refuse at start-up with a message naming the file, the field and the value.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

#include "engine/platform/json/Json.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/economy/EconomyManager.h"
#include "game/town/Building.h"
#include "game/ui/EconomyUI.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameFixture.h"
#include "tests/support/FileText.h"

namespace {

using ::testing::HasSubstr;

// Nested(3) is "[[[]]]", which is valid JSON, so a reader refuses it for its depth and not its
// syntax. `depth` must not be negative: the cast would turn it into a huge length.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// A valid player record with one member replaced.
std::string PlayerWith(std::string_view member, std::string_view value) {
    // The record has to pass every check as it stands, so that the replaced member alone is to
    // blame for a refusal.
    JsonValue record = JsonValue::parse(R"({
      "motorcycleData": {"motorcycleDatas": [{"Name": "Chopper", "isUnlocked": false},
        {"Name": "Racing", "isUnlocked": false}, {"Name": "Vespa", "isUnlocked": true}],
        "activeMotorcycleName": "Vespa"},
      "currentStackCapacityLevel": 1, "currentChargeSpeedLevel": 1, "Initialized": true})");
    // `member` is a JSON pointer such as "/currentStackCapacityLevel", and `value` is JSON text,
    // so "99" becomes a number and a string needs quotes of its own. Text that does not parse
    // throws here; broken JSON therefore goes into the case table as a whole file instead.
    record[JsonValue::json_pointer(std::string(member))] = JsonValue::parse(value);
    return record.dump(2);
}

// The same for a staff record. Its three entries match the 3 staff slots of the template, and its
// `dataName` matches StaffData.json, so it serves as the content of that file and not of the
// caravan's.
std::string StaffWith(std::string_view member, std::string_view value) {
    JsonValue record = JsonValue::parse(R"({
      "staffDatas": [{"name": "A", "isUnlocked": true}, {"name": "B", "isUnlocked": false},
        {"name": "C", "isUnlocked": false}],
      "currentStackCapacityLevel": 0, "currentChargeSpeedLevel": 0, "dataName": "StaffData",
      "Initialized": true})");
    record[JsonValue::json_pointer(std::string(member))] = JsonValue::parse(value);
    return record.dump(2);
}

// Holds what the tests of save files and of preferences share, above all the closing check that a
// game which met a bad file can still be played and saved.
class HostileInputTest : public GameFixture {
  protected:
    // PlayOn spells this id out again in the name of the save file it reads, so the two must
    // change together. The "wrong type" case breaks this same building's file, and PlayOn then
    // buys it from the default record.
    static constexpr int kLockedBuilding = 5;

    // Keeps the order of the lines. The match is a plain substring search, so "StaffData.json"
    // also finds a line about CaravanRVStaffData.json; the counts below hold because a case breaks
    // one file only.
    std::vector<std::string> LinesWith(const std::vector<std::string>& lines, std::string_view text) {
        std::vector<std::string> found;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
        return found;
    }
    // Searches by id and does not look at the lock, so the test town has to keep building 5 locked
    // at the start.
    Building& LockedBuilding() {
        for (Building* building : Level().buildings)
            if (building->id == kLockedBuilding) return *building;
        // Reached only if the town lost that building; the exception fails the test with a clear
        // reason instead of returning a dangling reference.
        throw std::logic_error("the test town has no building 5");
    }
    // The game goes on after what it met: time passes, money comes and a building is bought.
    void PlayOn() {
        StepSeconds(2);
        Economy().EarnCurrency(CurrencyType::Money, 1000);
        LockedBuilding().Unlock();
        StepSeconds(3);
        // Reads the purchase back from disk, not from memory. The space after the colon ties the
        // check to the indented form in which saves are written.
        EXPECT_THAT(ReadSave("/BuildingDataId5.json"), HasSubstr("\"isUnlocked\": true"));
    }
};

// One broken save file and what the game should say about it.
struct SaveCase {
    const char* name;
    // Begins with a slash, the form StartOnSave and ReadSave are given; the test strips it with
    // filename() before searching the log.
    const char* file;
    std::string text;
    const char* reason;  // in the log line
};

TEST_F(HostileInputTest, ASaveFileTheGameCannotUseIsKeptAsideAndTheGameStartsFromItsDefault) {
    // The cases go from text that is no JSON, through JSON of the wrong shape, to well-formed
    // records that contradict the settings or their own file name. The numbers sit outside the
    // limits: level 99 where 0 to 4 exist, 4 staff entries for 3 slots, and 3 << 20 = 3145728
    // letters against a limit of 1048576 bytes.
    const SaveCase cases[] = {
        {"truncated", "/PlayerData.json", R"({"motorcycleData": {"motorcycleDatas": [{"Na)",
         "not valid JSON"},
        {"not JSON", "/StaffData.json", "\x01\xff\xfe garbage", "not valid JSON"},
        {"empty", "/AreaDataId0.json", "", "not valid JSON"},
        {"not an object", "/VendorData.json", "[true]", "expected an object, found [true]"},
        {"wrong type", "/BuildingDataId5.json", R"({"id": "five", "Name": "Villa"})",
         "id: expected a 32-bit integer, found \"five\""},
        {"number beyond a double", "/AreaDataId1.json", R"({"id": 1e400})", "number overflow"},
        {"nested 100000 deep", "/CaravanRVStaffData.json", R"({"staffDatas": )" + Nested(100'000) + "}",
         "nested deeper than 64 levels"},
        {"huge", "/AreaDataId2.json",
         R"({"id": 2, "Name": ")" + std::string(std::size_t{3} << 20, 'x') + "\"}",
         "larger than the 1048576 bytes"},
        {"capacity level past the table", "/PlayerData.json", PlayerWith("/currentStackCapacityLevel", "99"),
         "currentStackCapacityLevel: a level of the settings' playerStackCapacitiesByLevel (0 to 4), found "
         "99"},
        {"negative charge level", "/PlayerData.json", PlayerWith("/currentChargeSpeedLevel", "-1"),
         "currentChargeSpeedLevel: a level of the settings' playerChargeSpeedsByLevel (0 to 4), found -1"},
        {"no motorcycles", "/PlayerData.json", PlayerWith("/motorcycleData/motorcycleDatas", "[]"),
         "motorcycleData.motorcycleDatas: one entry per model of the settings"},
        {"more staff slots than the template", "/StaffData.json",
         StaffWith("/staffDatas", R"([{"name": "A", "isUnlocked": true}, {"name": "B", "isUnlocked": true},
           {"name": "C", "isUnlocked": true}, {"name": "D", "isUnlocked": true}])"),
         "staffDatas: one entry per staff slot of the settings' template (3), found"},
        {"absent staff slots", "/StaffData.json", StaffWith("/staffDatas", "null"),
         "staffDatas: one entry per staff slot of the settings' template (3), found null"},
        {"staff level past the table", "/StaffData.json", StaffWith("/currentChargeSpeedLevel", "4"),
         "currentChargeSpeedLevel: a level of the settings' staffChargeSpeedsByLevel (0 to 3), found 4"},
        {"staff record under another name", "/StaffData.json",
         StaffWith("/dataName", R"("CaravanRVStaffData")"),
         R"(dataName: "StaffData", found "CaravanRVStaffData")"},
        {"area id not the file's", "/AreaDataId0.json", R"({"id": 7, "Name": "Meadow", "isUnlocked": true})",
         "id: the id in the file name (0), found 7"},
        {"building id not the file's", "/BuildingDataId1.json", R"({"id": -3, "Name": "TownHouse"})",
         "id: the id in the file name (1), found -3"},
        {"building without a look", "/BuildingDataId0.json",
         R"({"id": 0, "Name": "Castle", "isUnlocked": true})",
         R"(Name: the name of a building look of the settings, found "Castle")"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // StartOnSave fills this in with the name of the file set aside, relative to the data
        // folder. It is declared inside the loop so that no name is carried over from the case
        // before.
        std::optional<std::string> keptAside;
        ASSERT_TRUE(StartOnSave(c.file, c.text, keptAside));

        const std::string name = std::filesystem::path(c.file).filename().string();
        // Has to be an ASSERT: the lines below dereference the optional.
        ASSERT_TRUE(keptAside) << ::testing::PrintToString(SaveFiles());
        // Compared inside EXPECT_TRUE, which does not print the operands, so a mismatch in the
        // largest case does not pour megabytes into the test output.
        EXPECT_TRUE(Slurp(DataFolderPath() / *keptAside) == c.text) << "the file is kept as it was";
        // Several cases use the same file, yet one line is expected each time, so the count relies
        // on LogLines holding the lines of the current start alone.
        const std::vector<std::string> logged = LinesWith(LogLines(), name);
        ASSERT_EQ(logged.size(), 1u) << ::testing::PrintToString(LogLines());
        EXPECT_THAT(logged[0], HasSubstr(c.reason));
        EXPECT_THAT(logged[0], HasSubstr(*keptAside));
        // Some of these files run to hundreds of thousands of characters or more, so a message
        // that quoted the value in full would break this bound.
        EXPECT_LT(logged[0].size(), 1000u) << "the value is shown cut short";
        if (name != "VendorData.json") {  // a missing vendor file is not written back
            // parse throws on malformed text, so the absence of an exception is the whole check;
            // the parsed value itself is dropped.
            EXPECT_NO_THROW(std::ignore = JsonValue::parse(ReadSave(c.file)))
                << "a default record took its place";
        }
        PlayOn();
    }
}

// One broken preference file; `reason` is a part of the log line expected for it.
struct PreferenceCase {
    const char* name;
    std::string text;
    const char* reason;
};

TEST_F(HostileInputTest, APreferenceFileTheGameCannotUseIsMovedAsideAndTheBalanceStartsAtZero) {
    // JSON has no literal for NaN or infinity, so those balances are written as the strings "nan"
    // and "inf" under "floats". The wrong-type cases put the same key under "ints" or "strings",
    // where the value itself would be fine but its type is not that of a balance.
    const PreferenceCase cases[] = {
        {"truncated", R"({"floats": {"MoneyAm)", "parse error"},
        {"not an object", "[1, 2, 3]", "not a JSON object"},
        {"NaN balance", R"({"floats": {"MoneyAmount": "nan"}})",
         "\"MoneyAmount\": a finite balance of at least 0, found nan"},
        {"infinite balance", R"({"floats": {"MoneyAmount": "inf"}})", "found inf"},
        {"negative balance", R"({"floats": {"MoneyAmount": -250}})", "found -250"},
        {"balance of the wrong type", R"({"ints": {"MoneyAmount": 250}})", "found the int 250"},
        {"balance as text", R"({"strings": {"MoneyAmount": "lots"}})", R"(found the string "lots")"},
        {"negative delivery count", R"({"ints": {"ServeCount": -4}})",
         "\"ServeCount\": a count of at least 0, found -4"},
        {"nested 100000 deep", R"({"strings": {"x": )" + Nested(100'000) + "}}", "nested deeper than 64"},
        {"huge", R"({"strings": {"x": ")" + std::string(std::size_t{2} << 20, 'x') + "\"}}", "larger than"},
    };
    // The preferences lie beside the data folder, not inside it, so clearing the saves would not
    // clear them.
    const auto file = DataFolderPath().parent_path() / "data.prefs.json";
    for (const PreferenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case leaves a game running that earned money in PlayOn. It is stopped first
        // and its files removed after, so that the balance checked below can come from this case's
        // text alone.
        StopGame();
        // Files set aside by earlier cases must go as well, because exactly one is expected below.
        RemovePreferenceFiles();
        // This log grows from case to case. Its length before the start marks where the new lines
        // begin: with 2 lines already there, the copy below starts at index 2.
        const std::size_t logBefore = PreferenceLog().size();
        WritePreferences(c.text);
        ASSERT_TRUE(StartGame());

        const std::vector<std::string> logged(PreferenceLog().begin() + static_cast<long>(logBefore),
                                              PreferenceLog().end());
        // Stops the test when there is no line, since `logged[0]` is read next.
        ASSERT_EQ(logged.size(), 1u) << ::testing::PrintToString(logged);
        EXPECT_THAT(logged[0], HasSubstr(file.string()));
        EXPECT_THAT(logged[0], HasSubstr(c.reason));
        std::vector<std::filesystem::path> aside;
        // The moved file keeps its full name and gains a suffix, so the prefix identifies it
        // without knowing the rest. The name found must then appear in the log line, which tells
        // the player where the old data went.
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().starts_with("data.prefs.json.broken-"))
                aside.push_back(entry);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_THAT(logged[0], HasSubstr(aside[0].filename().string()));
        EXPECT_TRUE(Slurp(aside[0]) == c.text) << "the file is kept as it was";
        // Zero is exact in a float, so plain equality is enough here.
        EXPECT_EQ(Economy().CurrencyAmounts.at(CurrencyType::Money), 0.0f);
        StepSeconds(1);
        // Checks the balance once more as the player sees it: the text is a bare "0", without
        // decimals.
        EXPECT_EQ(Manager().UIManager().economyUI->currencyTexts.front()->GetText(), "0");
        PlayOn();
    }
}

// Content copied into a scratch folder and changed there.
class HostileContentTest : public GameFixture {
  protected:
    // The base class is constructed before the members, so DataFolderPath() can already be used in
    // this initializer.
    HostileContentTest() : folder_(DataFolderPath().parent_path() / "content") {
        // An output stream creates a file but not its folder; without this step the writes in
        // StartWith would fail without a word.
        std::filesystem::create_directories(folder_);
        // Both documents are parsed once per test and kept as unchanged originals; the cases alter
        // copies of them.
        settings_ = JsonValue::parse(Slurp(std::filesystem::path(PIZZA_RIDER_CONTENT_DIR) / "settings.json"));
        town_ = JsonValue::parse(
            Slurp(std::filesystem::path(PIZZA_RIDER_SOURCE_DIR) / "tests/game/TestTown.json"));
        // Both options point into the scratch folder, so the files in the source tree are read but
        // never written.
        options.contentFolder = folder_;
        options.townFile = folder_ / "town.json";
    }

    // The faults of a start on the content as changed; both files are written afresh.
    std::vector<JsonFault> StartWith(const std::string& settingsText, const std::string& townText) {
        // Opening truncates what the previous case wrote, and each temporary stream closes at its
        // semicolon, so CreateGame finds two complete files.
        std::ofstream(folder_ / "settings.json", std::ios::binary) << settingsText;
        std::ofstream(folder_ / "town.json", std::ios::binary) << townText;
        return CreateGame();
    }

    std::filesystem::path folder_;
    JsonValue settings_;
    JsonValue town_;
};

// One change to one of the two files and the beginning of the fault it must cause.
struct ContentCase {
    const char* file;     // "settings.json" or "town.json"
    // Must not be null: the loop reads its first character to tell the two kinds of case apart.
    const char* pointer;  // the member changed, empty to replace the whole text
    std::string value;    // JSON, or the whole text when `pointer` is empty
    std::string fault;    // what follows the file's path
};

TEST_F(HostileContentTest, ContentWithAbsurdValuesIsRefusedNamingFileFieldAndValue) {
    // The fault may name another field than the one changed, because some checks compare two
    // fields. A minimum of 9 pizzas is reported at the maximum, which is 4; an empty clip list is
    // reported at the first motorcycle that asks for a clip; and a template swapped for "Courier"
    // is reported at the entry's id, 3 where the template builds 4.
    const ContentCase cases[] = {
        {"settings.json", "", R"({"gameSettings": {"stackSpeed": 8)", ": not valid JSON: parse error"},
        {"settings.json", "", "", ": not valid JSON: parse error"},
        {"settings.json", "/gameSettings/stackSpeed", Nested(100),
         ": not valid JSON: nested deeper than 64 levels"},
        {"settings.json", "/gameSettings/stackSpeed", "1e400",
         ": not valid JSON: number overflow parsing '1e400'"},
        {"settings.json", "/gameSettings/stackSpeed", R"("fast")",
         R"(: gameSettings.stackSpeed: expected a finite 32-bit number, found "fast")"},
        {"settings.json", "/gameSettings/vendorUnlockPrice", "-350",
         ": gameSettings.vendorUnlockPrice: a price must be a number of at least 0, found -350"},
        {"settings.json", "/gameSettings/playerStackCapacitiesByLevel", "[]",
         ": gameSettings.playerStackCapacitiesByLevel: needs at least one level, found []"},
        {"settings.json", "/gameSettings/playerStackCapacitiesByLevel/2", "-3",
         ": gameSettings.playerStackCapacitiesByLevel[2]: must be from 1 to 1000, found -3"},
        {"settings.json", "/gameSettings/motorcycleProperties/2/warmingCapacity", "0",
         ": gameSettings.motorcycleProperties[2].warmingCapacity: must be more than 2 and at most 1e+06, "
         "found 0"},
        {"settings.json", "/gameSettings/motorcycleProperties/0/speed", "3e38",
         ": gameSettings.motorcycleProperties[0].speed: must be more than 0 and at most 100, found 3e+38"},
        {"settings.json", "/gameSettings/motorcycleProperties", "[]",
         R"(: gameSettings.motorcycleProperties: needs exactly one model named "Vespa", found [])"},
        {"settings.json", "/gameSettings/buildingMinPizzaCountToAsk", "9",
         ": gameSettings.buildingMaxPizzaCountToAsk: must be at least "
         "gameSettings.buildingMinPizzaCountToAsk (9), "
         "found 4"},
        {"settings.json", "/gameSettings/buildingMaxWaitForAskPizza", "-9",
         ": gameSettings.buildingMaxWaitForAskPizza: must be from 0 to 3600, found -9"},
        {"settings.json", "/gameSettings/cameraSmoothFactor", "0",
         ": gameSettings.cameraSmoothFactor: must be more than 0 and at most 1000, found 0"},
        {"settings.json", "/gameSettings/cameraFieldOfView", "180",
         ": gameSettings.cameraFieldOfView: must be from 5 to 120, found 180"},
        {"settings.json", "/gameSettings/moneyMaximumMoneyInScene", "-1",
         ": gameSettings.moneyMaximumMoneyInScene: must be from 1 to 10000, found -1"},
        {"settings.json", "/gameSettings/PicnicAiCallRoutineDuration", "0",
         ": gameSettings.PicnicAiCallRoutineDuration: must be more than 0 and at most 3600, found 0"},
        {"settings.json", "/gameSettings/playerCapacityUpgradePrices", "[0, 40, 120, 280, 550, 900]",
         ": gameSettings.playerCapacityUpgradePrices: needs 5 entries, one per level of "
         "gameSettings.playerStackCapacitiesByLevel: a price past the last level buys nothing, found "
         "[0.0,40.0,120.0,280.0,550.0,900.0]"},
        {"settings.json", "/gameSettings/staffCapacitiesByLevel", "[]",
         ": gameSettings.staffCapacitiesByLevel: needs at least one level, found []"},
        {"settings.json", "/gameSettings/areaUnlockPricesByIds", "[0]",
         ": gameSettings.areaUnlockPricesByIds: no price for area ids 1, 2, found [0]"},
        {"settings.json", "/gamePrefabsData/PrefabDataList/0/size", "2000000000",
         ": gamePrefabsData.PrefabDataList[0].size: must be from 0 to 10000, found 2000000000"},
        {"settings.json", "/gamePrefabsData/PrefabDataList/1/prefab", R"("Courier")",
         ": gamePrefabsData.PrefabDataList[1].id: the template \"Courier\" builds objects of id 4, found 3"},
        {"settings.json", "/sounds/audios", "[]",
         R"(: gameSettings.motorcycleProperties[0].clip: "EngineChopper" is not a clip of sounds.audios)"},
        {"settings.json", "/currencies", "[]",
         R"(: currencies: needs exactly one currency of type "Money", found 0)"},
        {"town.json", "", "{", ": not valid JSON: parse error"},
        {"town.json", "/areas", "[]", ": areas: the town needs at least one area"},
        {"town.json", "/buildings/1/id", "0",
         ": buildings[1] (id 0): duplicate id, also used by buildings[0]"},
        {"town.json", "/pizzaShop/courierSpawnPoints", "[]",
         ": pizzaShop.courierSpawnPoints: the shop needs at least one courier spawn point"},
        {"town.json", "/vendor/waypoints", "[]",
         ": vendor.waypoints: the vendor needs at least one waypoint"},
        {"town.json", "/ground/size", "[1e30, 1, 1e30]",
         ": ground.size: every extent must be more than 0 and at most 1000, found [1e+30, 1, 1e+30]"},
        {"town.json", "/ground/size", "[0, 0, 0]",
         ": ground.size: every extent must be more than 0 and at most 1000, found [0, 0, 0]"},
        {"town.json", "/buildings/0/position", "[10000000, 0, 0]",
         ": buildings[0].position: every coordinate must be from -500 to 500, found [1e+07, 0, 0]"},
        {"town.json", "/props/0/scale", "-1",
         ": props[0].scale: must be more than 0 and at most 100, found -1"},
        {"town.json", "/areas/1/show/duration", "-5",
         ": areas[1].show.duration: must be from 0 to 600, found -5"},
        {"town.json", "/caravanRV/minimumMoneyToGet", "-100",
         ": caravanRV.minimumMoneyToGet: must be from 0 to 1e+09, found -100"},
    };
    for (const ContentCase& c : cases) {
        // The value is cut to 60 characters, as Nested(100) alone would add 200 to every failure
        // message.
        SCOPED_TRACE(std::string(c.file) + " " + c.pointer + " " + c.value.substr(0, 60));
        // The string_view makes this a comparison of text; two `const char*` would be compared by
        // address.
        const bool settings = std::string_view(c.file) == "settings.json";
        // A copy, so that a change does not leak into the next case.
        JsonValue changed = settings ? settings_ : town_;
        // Stands as it is when the pointer is empty; otherwise one of the branches below replaces
        // it with the whole changed document.
        std::string text = c.value;
        if (*c.pointer) {
            // With exceptions turned off, parse returns a discarded value for text it cannot take,
            // such as 1e400, and the next line tests for that. Indexing by pointer creates a
            // missing member, so a case can also add a field.
            changed[JsonValue::json_pointer(c.pointer)] = JsonValue::parse(c.value, nullptr, false);
            if (changed[JsonValue::json_pointer(c.pointer)].is_discarded()) {
                // Text JSON cannot hold as a value (too deep, too large a number): put it in raw.
                changed[JsonValue::json_pointer(c.pointer)] = "@@";
                // Dumps the document with a marker string where the value belongs. The marker must
                // not occur anywhere else in the content, because the first match is the one
                // replaced.
                text = changed.dump(2);
                // The 4 characters are the marker with both its quotes, so `"stackSpeed": "@@"`
                // turns into `"stackSpeed": 1e400` and not into a quoted string.
                text.replace(text.find("\"@@\""), 4, c.value);
            } else {
                text = changed.dump(2);
            }
        }
        // The file that is not under test is written from its original, so a fault can come only
        // from the changed one.
        const std::vector<JsonFault> faults =
            StartWith(settings ? text : settings_.dump(2), settings ? town_.dump(2) : text);
        // An empty list means the game was created; stopping here also protects front() below.
        ASSERT_FALSE(faults.empty()) << "the game started";
        const std::string file = (folder_ / c.file).string();
        // Compares only as much of the message as the case spells out, so parser details after
        // "parse error" may vary. A shorter message is no problem for substr and simply compares
        // unequal. Later faults are not looked at, since one change may cause several.
        EXPECT_EQ(faults.front().message.substr(0, file.size() + c.fault.size()), file + c.fault)
            << faults.front().message;
    }
}

}  // namespace
