/*
 * Checks how the player, staff, area, building and vendor records save themselves when they are
 * made, and how they are read back from JSON. The fixture puts a fake saver and a small set of
 * settings in force through RecordSaving::Scope. A record built with false as its last argument
 * hands its file name and text to that saver at once, while one built with true writes nothing.
 * The tests then read the saver's list in the order in which the records were made. Records read
 * through FromJson save nothing and count as not initialized.
 */
#include <gtest/gtest.h>

#include "engine/platform/json/Json.h"
#include "game/data/GameSettings.h"
#include "game/data/RecordSaving.h"
#include "game/util/Extensions.h"
#include "tests/game/data/FakeRecordSaver.h"

using GameData::AreaData;
using GameData::BuildingData;
using GameData::MotorcycleData;
using GameData::PlayerData;
using GameData::StaffData;
using GameData::VendorData;
using Structs::MotorcycleProperty;
using Structs::StaffProperty;

namespace {

class RecordsTest : public ::testing::Test {
  protected:
    // The members, scope among them, are built before this body runs. The scope must therefore
    // refer to settings rather than hold an earlier copy, or building 12 would not be found in the
    // unlocked list.
    RecordsTest() {
        for (const char* name : {"Chopper", "Racing", "Vespa"}) {
            MotorcycleProperties model;
            model.MotorcycleName = name;
            settings.motorcycleProperties.push_back(model);
        }
        settings.staffProperties.staffDatas = {StaffProperty("Luigi", false), StaffProperty("Maria", true)};
        settings.buildingInitiallyUnlockedIds = {0, 12};
    }

    // EXPECT is used because ASSERT cannot stand in a function that returns a value. With no
    // saves, at(0) throws and the test fails there instead of reading past the end.
    const FakeRecordSaver::Save& OnlySave() const {
        EXPECT_EQ(saver.saves.size(), 1u);
        return saver.saves.at(0);
    }

    GameSettings settings;
    FakeRecordSaver saver;
    // Declared last, so it is built after the saver and the settings it refers to and destroyed
    // before them.
    RecordSaving::Scope scope{saver, settings};
};

// The exact text, with its member order and two-space indent. The load test reads it as input too,
// and counts on the last "true" being the value of Initialized.
constexpr std::string_view kFreshPlayerFile = R"({
  "motorcycleData": {
    "motorcycleDatas": [
      {
        "Name": "Chopper",
        "isUnlocked": false
      },
      {
        "Name": "Racing",
        "isUnlocked": false
      },
      {
        "Name": "Vespa",
        "isUnlocked": true
      }
    ],
    "activeMotorcycleName": "Vespa"
  },
  "currentStackCapacityLevel": 0,
  "currentChargeSpeedLevel": 0,
  "Initialized": true
})";

TEST_F(RecordsTest, FreshPlayerRecordSavesItselfInitialized) {
    // The last argument is false, yet the record and its file both say true: the flag is set
    // before the text is made, not after the save.
    const PlayerData player(MotorcycleData(Extensions::Convert(settings.motorcycleProperties), "Vespa"), 0, 0,
                            false);
    EXPECT_TRUE(player.Initialized());
    EXPECT_EQ(OnlySave().fileName, "/PlayerData.json");
    EXPECT_EQ(OnlySave().text, kFreshPlayerFile);
}

TEST_F(RecordsTest, FreshStaffRecordsSaveUnderTheirOwnName) {
    // The two records differ in dataName alone, so that name decides both the file name and the
    // caravan flag.
    const StaffData shop(Extensions::Convert(settings.staffProperties), 0, 0, "StaffData", false);
    const StaffData caravan(Extensions::Convert(settings.staffProperties), 0, 0, "CaravanRVStaffData", false);
    ASSERT_EQ(saver.saves.size(), 2u);
    EXPECT_EQ(saver.saves[0].fileName, "/StaffData.json");
    EXPECT_FALSE(saver.saves[0].isCaravan);
    EXPECT_EQ(saver.saves[1].fileName, "/CaravanRVStaffData.json");
    EXPECT_TRUE(saver.saves[1].isCaravan);
    EXPECT_EQ(saver.saves[1].text, R"({
  "staffDatas": [
    {
      "name": "Luigi",
      "isUnlocked": false
    },
    {
      "name": "Maria",
      "isUnlocked": true
    }
  ],
  "currentStackCapacityLevel": 0,
  "currentChargeSpeedLevel": 0,
  "dataName": "CaravanRVStaffData",
  "Initialized": true
})");
}

TEST_F(RecordsTest, FreshSiteAndVendorRecordsSaveByKind) {
    // A fresh record saves itself as it is made: the temporaries are the point.
    AreaData(3, "Harbour", false, false);     // NOLINT(bugprone-unused-raii)
    // Each temporary is gone at the end of its statement, so the saver must hold the text itself.
    // Areas and buildings put their id in the file name; the vendor has none and uses a fixed
    // name.
    BuildingData(5, "Cottage", true, false);  // NOLINT(bugprone-unused-raii)
    VendorData(true, false);                  // NOLINT(bugprone-unused-raii)
    ASSERT_EQ(saver.saves.size(), 3u);
    EXPECT_EQ(saver.saves[0].fileName, "/AreaDataId3.json");
    EXPECT_EQ(saver.saves[0].text, R"({
  "id": 3,
  "Name": "Harbour",
  "isUnlocked": false,
  "Initialized": true
})");
    EXPECT_EQ(saver.saves[1].fileName, "/BuildingDataId5.json");
    EXPECT_EQ(saver.saves[1].text, R"({
  "id": 5,
  "Name": "Cottage",
  "isUnlocked": true,
  "Initialized": true
})");
    EXPECT_EQ(saver.saves[2].fileName, "/VendorData.json");
    EXPECT_EQ(saver.saves[2].text, "{\n  \"isUnlocked\": true,\n  \"Initialized\": true\n}");
}

TEST_F(RecordsTest, InitiallyUnlockedBuildingStartsUnlockedInItsFirstFile) {
    // Both are built with isUnlocked false. Id 12 is in the fixture's list and is unlocked before
    // the save, so its first file already says true; id 7 is not listed and stays locked.
    const BuildingData listed(12, "Villa", false, false);
    const BuildingData unlisted(7, "Villa", false, false);
    EXPECT_TRUE(listed.isUnlocked);
    EXPECT_FALSE(unlisted.isUnlocked);
    ASSERT_EQ(saver.saves.size(), 2u);
    EXPECT_EQ(saver.saves[0].fileName, "/BuildingDataId12.json");
    EXPECT_NE(saver.saves[0].text.find("\"isUnlocked\": true"), std::string::npos);
}

TEST_F(RecordsTest, InitializedRecordsWriteNothing) {
    // Made and dropped: an initialized record must write nothing as it is made.
    PlayerData(MotorcycleData(), 1, 2, true);  // NOLINT(bugprone-unused-raii)
    StaffData({}, 0, 0, "StaffData", true);    // NOLINT(bugprone-unused-raii)
    AreaData(0, "Centre", true, true);         // NOLINT(bugprone-unused-raii)
    // Id 12 is on the unlocked list, which makes this the case where an initialized record could
    // wrongly be opened again.
    const BuildingData building(12, "Villa", false, true);
    VendorData(false, true);
    EXPECT_TRUE(saver.saves.empty());
    // The initially-unlocked list is for fresh saves only.
    EXPECT_FALSE(building.isUnlocked);
    EXPECT_TRUE(building.Initialized());
}

TEST_F(RecordsTest, LoadedRecordIsNotInitializedAndSavesAgainAsFalse) {
    const auto player = FromJson<PlayerData>(kFreshPlayerFile, "/PlayerData.json");
    // The file says true, but that value is not taken over: a record that was read reports false
    // until something sets the flag.
    EXPECT_FALSE(player.Initialized());
    EXPECT_TRUE(saver.saves.empty());
    const std::string resaved = ToJson(player);
    // Cuts the text at its last "true" and puts false there. The search runs from the end because
    // the Vespa's isUnlocked is also true.
    const std::string expected =
        std::string(kFreshPlayerFile.substr(0, kFreshPlayerFile.rfind("true"))) + "false\n}";
    EXPECT_EQ(resaved, expected);
}

TEST_F(RecordsTest, ReadsReorderedExtraMissingAndDifferentlyCasedMembers) {
    // Names match whatever their case, so "ID" fills id. Unknown members are skipped, and the id 9
    // inside "nested" does not replace the 4.
    const auto building = FromJson<BuildingData>(
        R"({"Initialized": true, "isunlocked": true, "colour": "red", "ID": 4, "nested": {"id": 9}})",
        "/b.json");
    EXPECT_EQ(building.id, 4);
    EXPECT_TRUE(building.isUnlocked);
    EXPECT_EQ(building.Name, std::nullopt);  // missing: the zero default
    EXPECT_FALSE(building.Initialized());

    const auto area = FromJson<AreaData>(R"({"Name": "Park", "id": 2})", "/AreaDataId2.json");
    EXPECT_FALSE(area.isUnlocked);  // a file without the flag leaves the site locked

    // Records write a staff member's name as "name"; "Name" is accepted here as well, and the
    // missing flag reads as locked.
    const auto staff =
        FromJson<StaffData>(R"({"dataName": "StaffData", "staffDatas": [{"Name": "Tony"}]})", "/s.json");
    ASSERT_EQ(staff.staffDatas.size(), 1u);
    EXPECT_EQ(staff.staffDatas[0], StaffProperty("Tony", false));
    EXPECT_EQ(staff.currentStackCapacityLevel, 0);

    // A file that names no model in use still leaves one that exists.
    EXPECT_EQ(FromJson<PlayerData>("{}", "/PlayerData.json").motorcycleData.activeMotorcycleName, "Vespa");
}

TEST_F(RecordsTest, WrongTypedMemberNamesFileAndMember) {
    try {
        // The number 1 is not turned into true. The error gives the file, then the path with the
        // array index, then the value found.
        FromJson<PlayerData>(
            R"({"motorcycleData": {"motorcycleDatas": [{"Name": "Vespa", "isUnlocked": 1}]}})",
            "/PlayerData.json");
        FAIL() << "no error";
    } catch (const JsonError& error) {
        EXPECT_STREQ(
            error.what(),
            "/PlayerData.json: motorcycleData.motorcycleDatas[0].isUnlocked: expected a boolean, found 1");
    }
    EXPECT_THROW(FromJson<VendorData>("isUnlocked: true", "/VendorData.json"), JsonError);
}

TEST_F(RecordsTest, CopiesOfARecordShareItsArrays) {
    const StaffData held(Extensions::Convert(settings.staffProperties), 0, 0, "StaffData", true);
    // Copying the record copies the levels but shares staffDatas. Unlocking slot 0 through the
    // copy therefore shows in held, while level 3 stays with the copy. Code that needs separate
    // slots must make a new array, as Convert does from the settings.
    StaffData copy = held;
    copy.staffDatas[0].isUnlocked = true;
    copy.currentStackCapacityLevel = 3;
    EXPECT_TRUE(held.staffDatas[0].isUnlocked);
    EXPECT_EQ(held.currentStackCapacityLevel, 0);
    // The template is not one of the copies.
    EXPECT_FALSE(settings.staffProperties.staffDatas[0].isUnlocked);
}

TEST_F(RecordsTest, FreshRecordWithoutSaverIsAProgrammingError) {
    // Takes away the saver that the scope had set. A record built with false then has nowhere to
    // go and throws; one built with true never asks for a saver.
    RecordSaving::SetSaver(nullptr);
    EXPECT_THROW(VendorData(true, false), std::logic_error);
    EXPECT_NO_THROW(VendorData(true, true));
}

}  // namespace
