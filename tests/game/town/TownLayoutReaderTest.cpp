/*
 * Checks that ReadTownLayout turns JSON text into a town layout, or into faults that name the file
 * and the entry at fault. Most cases start from the test town on disk, damage one spot in the
 * parsed value, write it back to text and read that. The expected messages are compared in full,
 * so their wording and their paths are part of what is tested.
 */
#include "game/town/TownLayoutReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/json/Json.h"

namespace {

// The path starts at the source directory given by the build, so the working directory does not
// matter. A file that cannot be opened yields empty text here, not an error at this point.
JsonValue TestTown() {
    std::ifstream in(std::string(PIZZA_RIDER_SOURCE_DIR) + "/tests/game/TestTown.json");
    std::stringstream text;
    text << in.rdbuf();
    return JsonValue::parse(text.str());
}

// Dumps the changed value back to text because the reader takes text. The name passed along turns
// up as the prefix of each message.
std::vector<std::string> Messages(const JsonValue& town) {
    std::vector<std::string> messages;
    for (const JsonFault& fault : ReadTownLayout(town.dump(), "town.json").faults)
        messages.push_back(fault.message);
    return messages;
}

}  // namespace

TEST(TownLayoutReaderTest, ReadsTheTestTown) {
    const TownLayoutRead read = ReadTownLayout(TestTown().dump(), "town.json");
    ASSERT_TRUE(read.faults.empty()) << read.faults.front().message;
    EXPECT_EQ(read.layout.areas.size(), 3u);
    // Id 2 at the front shows that areas keep the order of the file and are not sorted by id.
    EXPECT_EQ(read.layout.areas.front().id, 2);
    EXPECT_TRUE(read.layout.areas.front().unlocked);
    EXPECT_EQ(read.layout.buildings.back().name, "Villa");
    EXPECT_EQ(read.layout.pizzaShop.courierSpawnPoints.size(), 3u);
    EXPECT_FALSE(read.layout.props.back().solid);
    EXPECT_TRUE(read.layout.props.front().solid) << "props are solid unless they say otherwise";
    EXPECT_TRUE(read.layout.picnicCaravan.seats.front().picnicTable);
}

TEST(TownLayoutReaderTest, NamesTheFileAndTheEntryOfEachFault) {
    struct Case {
        const char* what;
        void (*breakTown)(JsonValue&);
        const char* message;
    };
    // A duplicate is reported on the later entry and points back to the earlier one. Giving
    // areas[0] the id 0 therefore faults areas[1], which had that id already.
    const Case cases[] = {
        {"duplicate building id", [](JsonValue& t) { t["buildings"][2]["id"] = 1; },
         "town.json: buildings[2] (id 1): duplicate id, also used by buildings[1]"},
        {"duplicate area id", [](JsonValue& t) { t["areas"][0]["id"] = 0; },
         "town.json: areas[1] (id 0): duplicate id, also used by areas[0]"},
        {"missing area reference", [](JsonValue& t) { t["caravanRV"]["area"] = 7; },
         "town.json: caravanRV.area: names area 7, which the town does not have"},
        {"missing member", [](JsonValue& t) { t["areas"][0].erase("unlockPad"); },
         "town.json: areas[0]: missing member \"unlockPad\""},
        {"missing nested member",
         [](JsonValue& t) { t["pizzaShop"]["courierSpawnPoints"][1].erase("position"); },
         "town.json: pizzaShop.courierSpawnPoints[1]: missing member \"position\""},
        {"no areas", [](JsonValue& t) { t["areas"] = JsonValue::array(); },
         "town.json: areas: the town needs at least one area"},  // and the references to them
        {"no waypoints", [](JsonValue& t) { t["vendor"]["waypoints"] = JsonValue::array(); },
         "town.json: vendor.waypoints: the vendor needs at least one waypoint"},
        {"unknown member", [](JsonValue& t) { t["buildings"][0]["colour"] = "red"; },
         "town.json: buildings[0].colour: unknown member, value \"red\""},
        {"wrong type", [](JsonValue& t) { t["areas"][2]["unlocked"] = "no"; },
         "town.json: areas[2].unlocked: expected a boolean, found \"no\""},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one case's damage out of the next.
        JsonValue town = TestTown();
        c.breakTown(town);
        const std::vector<std::string> messages = Messages(town);
        EXPECT_THAT(messages, ::testing::Contains(c.message)) << c.what;
        // Removing the areas also breaks the references to them, so that case may report more than
        // one fault. The others must report exactly one, which rules out follow-on faults. The
        // string_view makes this compare the text, not the pointers.
        if (std::string_view(c.what) != "no areas") {
            EXPECT_EQ(messages.size(), 1u) << c.what;
        }
    }
}

TEST(TownLayoutReaderTest, TextThatIsNotJsonIsOneFault) {
    // The array and object are left unclosed. Only the start of the message is compared, so the
    // rest is free to vary.
    const TownLayoutRead read = ReadTownLayout("{\"areas\": [", "town.json");
    ASSERT_EQ(read.faults.size(), 1u);
    EXPECT_TRUE(read.faults.front().message.starts_with("town.json: not valid JSON"))
        << read.faults.front().message;
}
