/*
 * Checks that the authored settings load without faults for the town they are balanced for, and
 * that each kind of damage yields exactly one fault naming the file, the field and the value.
 * Damage to the text is made by replacing a piece of the file before SettingsLoader::Parse. Damage
 * to the content is made on the parsed assets or on the town, which then go straight to
 * SettingsValidator::Validate. Both tables start from the real content file, so their search texts
 * and quoted prices must follow it when the file changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "game/data/SettingsLoader.h"
#include "game/data/SettingsValidator.h"

namespace {

// Only a label for the start of the messages: the text itself comes from ReadContent, and nothing
// is opened under this name.
constexpr std::string_view kFile = "content/settings.json";

// The town the authored settings are balanced for.
TownSites Town() {
    // In order: building ids, area ids, building names. The two id lists are easy to swap, as they
    // have the same form. Ids are positions in the price tables, so 0 to 11 need twelve building
    // prices and 0 to 3 need four area prices.
    return {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
            {0, 1, 2, 3},
            {"Cottage", "TownHouse", "Apartment", "Bungalow", "CornerShop", "Villa"}};
}

// If the file cannot be opened the result is an empty text. The callers notice: one fails to find
// its search text, the other gets a parse fault and stops at its ASSERT.
std::string ReadContent() {
    std::ifstream stream(std::string(PIZZA_RIDER_CONTENT_DIR) + "/settings.json");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Joins the messages one to a line, so that a failed count shows which faults were found.
std::string Messages(const std::vector<JsonFault>& faults) {
    std::string text;
    for (const JsonFault& fault : faults) text += fault.message + "\n";
    return text;
}

TEST(SettingsLoaderTest, AuthoredSettingsLoadWithoutFaults) {
    const SettingsLoadResult result =
        SettingsLoader::Load(std::string(PIZZA_RIDER_CONTENT_DIR) + "/settings.json", Town());
    EXPECT_TRUE(result.faults.empty()) << Messages(result.faults);
    const GameSettings& settings = result.assets.gameSettings;
    ASSERT_EQ(settings.motorcycleProperties.size(), 3u);
    EXPECT_EQ(settings.motorcycleProperties[2].MotorcycleName, "Vespa");
    // The handle bar is the third part, which the steering pivot replaces in the part list.
    for (const MotorcycleProperties& motorcycle : settings.motorcycleProperties) {
        // at(2) fails the test with an exception if a model has fewer than three parts.
        EXPECT_EQ(motorcycle.VisualProperties.at(2).mesh, motorcycle.handleBarName);
    }
    // Looks take their names from their meshes.
    EXPECT_EQ(settings.buildingProperties.at(0).buildingProperties.Name, "Cottage");
}

TEST(SettingsLoaderTest, MissingFileIsAFault) {
    const SettingsLoadResult result = SettingsLoader::Load("/nonexistent/settings.json", Town());
    // One fault only: a file that cannot be opened must not also be reported for all the fields it
    // did not supply. The end of the message is the system's own wording for a missing file.
    ASSERT_EQ(result.faults.size(), 1u);
    EXPECT_EQ(result.faults[0].message,
              "/nonexistent/settings.json: cannot open for reading: No such file or directory");
}

TEST(SettingsLoaderTest, NewSettingsHaveTheirDefaults) {
    const GameSettings settings;
    EXPECT_EQ(settings.cameraSmoothFactor, 8.0f);
    EXPECT_EQ(settings.cameraFieldOfView, 60.0f);
    EXPECT_EQ(settings.stackSpeed, 8.0f);
    EXPECT_EQ(settings.moneyEarnByPizza, 0.0f);
    EXPECT_TRUE(settings.playerCapacityUpgradePrices.empty());
}

TEST(SettingsLoaderTest, BuildingLookTakesItsMeshNameAndKeepsItWhenTheMeshIsCleared) {
    BuildingProperties look;
    look.buildingProperties.mesh = "Villa";
    look.OnValidate();
    EXPECT_EQ(look.buildingProperties.Name, "Villa");
    // mesh is optional. OnValidate copies it into Name only when it is set, so clearing the mesh
    // leaves the last name in place rather than an empty one.
    look.buildingProperties.mesh.reset();
    look.OnValidate();
    EXPECT_EQ(look.buildingProperties.Name, "Villa");
}

// An edit of the content file: the first place where find occurs becomes replace. The fault is the
// start of the expected message, not the whole of it.
struct TextCase {
    std::string_view name;
    std::string_view find;
    std::string_view replace;
    std::string_view fault;
};

// Faults of the text itself: each is reported once, and checks of the unreadable field do
// not repeat it.
TEST(SettingsLoaderTest, ReportsTextFaultsOnce) {
    // The misspelt "stackSped" is reported as unknown, and the stackSpeed now missing adds no
    // second fault. A table given as text is likewise reported once, not again for having too few
    // levels. The last case stops after "not valid JSON: " because the words that follow are the
    // parser's.
    const TextCase cases[] = {
        {"wrong type", R"("stackSpeed": 8)", R"("stackSpeed": "fast")",
         R"(content/settings.json: gameSettings.stackSpeed: expected a finite 32-bit number, found "fast")"},
        {"wrong table type", R"("playerStackCapacitiesByLevel": [3, 5, 7, 9, 12])",
         R"("playerStackCapacitiesByLevel": "many")",
         R"(content/settings.json: gameSettings.playerStackCapacitiesByLevel: expected an array, found "many")"},
        {"wrong element type", R"("staffUnlockPrices": [80, 200, 450])",
         R"("staffUnlockPrices": [80, null, 450])",
         "content/settings.json: gameSettings.staffUnlockPrices[1]: expected a finite 32-bit number, found "
         "null"},
        {"wrong enum", R"("stackDirection": "Up")", R"("stackDirection": "Down")",
         R"(content/settings.json: gameSettings.stackDirection: expected one of "Up", "Forward", found "Down")"},
        {"typing mistake", R"("stackSpeed": 8)", R"("stackSped": 8)",
         "content/settings.json: gameSettings.stackSped: unknown member, value 8"},
        {"not JSON", R"("stackSpeed": 8,)", R"("stackSpeed": 8,,)",
         "content/settings.json: not valid JSON: "},
    };
    const std::string content = ReadContent();
    for (const TextCase& c : cases) {
        std::string text = content;
        const auto at = text.find(c.find);
        // Guards against a content file that has moved on: without the text to replace, the case
        // would test nothing, and replace would throw.
        ASSERT_NE(at, std::string::npos) << c.name;
        text.replace(at, c.find.size(), c.replace);
        const SettingsLoadResult result = SettingsLoader::Parse(text, kFile, Town());
        // Holds the rule of one fault per mistake, and also makes the access to faults[0] below
        // valid.
        ASSERT_EQ(result.faults.size(), 1u) << c.name << ":\n" << Messages(result.faults);
        EXPECT_TRUE(result.faults[0].message.starts_with(c.fault))
            << c.name << ": " << result.faults[0].message;
    }
}

// One change to settings that were read without fault. It gets the town as well, because some
// faults arise when the town gains a site or a building that the settings do not cover.
struct ValueCase {
    std::string_view name;
    std::function<void(SettingsAssets&, TownSites&)> change;
    std::string_view fault;
};

// Each change must break one rule and no other, since exactly one fault is expected.
TEST(SettingsLoaderTest, ReportsEachContentFaultOnceWithFileFieldAndValue) {
    // NaN compares false with every number, so a check written as "price < 0" would let it
    // through. JSON has no such number, which is why the cases put it into the assets directly.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A price table needs one entry per level. The player case drops a price, leaving four for
    // five levels; the staff case adds a fifth level instead, leaving its four prices one short.
    const ValueCase cases[] = {
        {"no Vespa", [](SettingsAssets& a, TownSites&) { a.gameSettings.motorcycleProperties.pop_back(); },
         R"(content/settings.json: gameSettings.motorcycleProperties: needs exactly one model named "Vespa", found ["Chopper","Racing"])"},
        {"two Vespas",
         [](SettingsAssets& a, TownSites&) {
             // Renames the Chopper rather than adding a model. The list is then out of order as
             // well, but only the wrong number of Vespas may be reported.
             a.gameSettings.motorcycleProperties[0].MotorcycleName = "Vespa";
         },
         R"(content/settings.json: gameSettings.motorcycleProperties: needs exactly one model named "Vespa", found ["Vespa","Racing","Vespa"])"},
        {"models out of order",
         [](SettingsAssets& a, TownSites&) {
             // All three names are still there once each, so the order alone is at fault.
             std::swap(a.gameSettings.motorcycleProperties[0], a.gameSettings.motorcycleProperties[1]);
         },
         R"(content/settings.json: gameSettings.motorcycleProperties: the models must be "Chopper", "Racing", "Vespa" in this order, found ["Racing","Chopper","Vespa"])"},
        {"short player price table",
         [](SettingsAssets& a, TownSites&) { a.gameSettings.playerCapacityUpgradePrices.pop_back(); },
         "content/settings.json: gameSettings.playerCapacityUpgradePrices: needs at least 5 entries (one per "
         "level "
         "of gameSettings.playerStackCapacitiesByLevel, two at least), found [0.0,40.0,120.0,280.0]"},
        {"short staff price table",
         [](SettingsAssets& a, TownSites&) { a.gameSettings.staffChargeSpeedsByLevel.push_back(0.2f); },
         "content/settings.json: gameSettings.staffChargeSpeedUpgradePrices: needs at least 5 entries"},
        {"no levels", [](SettingsAssets& a, TownSites&) { a.gameSettings.playerChargeSpeedsByLevel.clear(); },
         "content/settings.json: gameSettings.playerChargeSpeedsByLevel: needs at least one level, found []"},
        {"negative upgrade price",
         [](SettingsAssets& a, TownSites&) { a.gameSettings.staffCapacityUpgradePrices[2] = -300; },
         "content/settings.json: gameSettings.staffCapacityUpgradePrices[2]: a price must be a number of at "
         "least 0, "
         "found -300"},
        {"NaN hire price",
         [nan](SettingsAssets& a, TownSites&) { a.gameSettings.rvstaffUnlockPrices[0] = nan; },
         "content/settings.json: gameSettings.rvstaffUnlockPrices[0]: a price must be a number of at least "
         "0, found "
         "nan"},
        {"NaN motorcycle price",
         [nan](SettingsAssets& a, TownSites&) { a.gameSettings.motorcycleProperties[1].buyPrice = nan; },
         "content/settings.json: gameSettings.motorcycleProperties[1].buyPrice: a price must be a number of "
         "at least "
         "0, found nan"},
        {"negative site price",
         [](SettingsAssets& a, TownSites&) { a.gameSettings.areaUnlockPricesByIds[1] = -1; },
         "content/settings.json: gameSettings.areaUnlockPricesByIds[1]: a price must be a number of at least "
         "0, "
         "found -1"},
        {"negative vendor price",
         [](SettingsAssets& a, TownSites&) { a.gameSettings.vendorUnlockPrice = -350; },
         "content/settings.json: gameSettings.vendorUnlockPrice: a price must be a number of at least 0, "
         "found -350"},
        {"building ids without price",
         [](SettingsAssets&, TownSites& t) {
             // The twelve prices cover ids 0 to 11. Id 12 is added twice and must be named once,
             // giving "12, 13". The next case adds area id -1, which is below the first position
             // and so has no price either.
             t.buildingIds.insert(t.buildingIds.end(), {12, 13, 12});
         },
         "content/settings.json: gameSettings.buildingUnlockPricesByIds: no price for building ids 12, 13, "
         "found "
         "[0,0,30,50,80,120,170,230,300,400,520,680]"},
        {"area id without price", [](SettingsAssets&, TownSites& t) { t.areaIds.push_back(-1); },
         "content/settings.json: gameSettings.areaUnlockPricesByIds: no price for area id -1, found "
         "[0,250,700,1200]"},
        {"staff slot without price",
         [](SettingsAssets& a, TownSites&) { a.gameSettings.staffUnlockPrices.pop_back(); },
         "content/settings.json: gameSettings.staffUnlockPrices: needs an entry for each of the 3 staff "
         "slots, found "
         "[80.0,200.0]"},
        {"no staff template",
         [](SettingsAssets& a, TownSites&) {
             // A default SharedArray is null, not an empty list, and the message says so.
             // Assigning a new array to this case's copy leaves the slots of the authored settings
             // as they were for the cases that follow.
             a.gameSettings.staffProperties.staffDatas = SharedArray<Structs::StaffProperty>();
         },
         "content/settings.json: gameSettings.staffProperties.staffDatas: the staff template needs its "
         "slots, found "
         "null"},
        {"no coin sound",
         [](SettingsAssets& a, TownSites&) { a.sounds.audios.erase(a.sounds.audios.begin() + 1); },
         R"(content/settings.json: sounds.audios: no sound named "coin")"},
        {"no pop sound", [](SettingsAssets& a, TownSites&) { a.sounds.audios[0].soundName = "Pop"; },
         R"(content/settings.json: sounds.audios: no sound named "pop")"},
        {"no Money", [](SettingsAssets& a, TownSites&) { a.currencies.clear(); },
         R"(content/settings.json: currencies: needs exactly one currency of type "Money", found 0)"},
        {"two Money", [](SettingsAssets& a, TownSites&) { a.currencies.push_back(a.currencies[0]); },
         R"(content/settings.json: currencies: needs exactly one currency of type "Money", found 2)"},
        {"building without look", [](SettingsAssets&, TownSites& t) { t.buildingNames.push_back("Castle"); },
         R"(content/settings.json: gameSettings.buildingProperties: no look for the town's buildings named "Castle")"},
        {"wheel without part",
         [](SettingsAssets& a, TownSites&) {
             // The parts are known by their meshes, so a wheel name that equals none of them has
             // nothing to point to.
             a.gameSettings.motorcycleProperties[0].rearWheelName = "RearWheel";
         },
         R"(content/settings.json: gameSettings.motorcycleProperties[0].rearWheelName: "RearWheel" names no part of its VisualProperties)"},
        {"part without mesh",
         [](SettingsAssets& a, TownSites&) {
             a.gameSettings.motorcycleProperties[2].VisualProperties[5].mesh.reset();
         },
         "content/settings.json: gameSettings.motorcycleProperties[2].VisualProperties[5].mesh: a part needs "
         "a mesh, "
         "found null"},
        {"engine clip not a sound",
         [](SettingsAssets& a, TownSites&) { a.gameSettings.motorcycleProperties[1].clip = "Vroom"; },
         R"(content/settings.json: gameSettings.motorcycleProperties[1].clip: "Vroom" is not a clip of sounds.audios)"},
        {"pool template missing",
         [](SettingsAssets& a, TownSites&) {
             // The first template in the file is the one with id 2, so that is the id the message
             // must name.
             a.gamePrefabsData.PrefabDataList.erase(a.gamePrefabsData.PrefabDataList.begin());
         },
         "content/settings.json: gamePrefabsData.PrefabDataList: no template for the ids the game asks for: "
         "2"},
        {"negative pool size",
         [](SettingsAssets& a, TownSites&) { a.gamePrefabsData.PrefabDataList[3].size = -1; },
         "content/settings.json: gamePrefabsData.PrefabDataList[3].size: a count must be at least 0, found "
         "-1"},
    };
    // Parsed once for all cases. It must be free of faults, or each case would count the file's
    // own faults along with the one it makes.
    const SettingsLoadResult authored = SettingsLoader::Parse(ReadContent(), kFile, Town());
    ASSERT_TRUE(authored.faults.empty()) << Messages(authored.faults);
    for (const ValueCase& c : cases) {
        // Fresh copies for each case, so that one change does not carry over into the next.
        SettingsAssets assets = authored.assets;
        TownSites town = Town();
        c.change(assets, town);
        // Validates the changed assets without going through text again, so only the content rules
        // are at work here.
        const std::vector<JsonFault> faults = SettingsValidator::Validate(assets, town, kFile);
        ASSERT_EQ(faults.size(), 1u) << c.name << ":\n" << Messages(faults);
        EXPECT_TRUE(faults[0].message.starts_with(c.fault)) << c.name << ": " << faults[0].message;
    }
}

}  // namespace
