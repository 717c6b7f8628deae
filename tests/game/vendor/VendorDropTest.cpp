#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/data/GameSettings.h"
#include "game/town/Building.h"
#include "game/vendor/VendorAI.h"
#include "tests/game/vendor/VendorFixture.h"

namespace {

struct DrawCase {
    const char* name;
    float threshold;
    int minCount;
    int maxCount;
    std::set<int> dropsSeen;  // pick-ups per pass over many passes, 0 for none
};

class VendorDrawTest : public VendorFixture, public ::testing::WithParamInterface<DrawCase> {
  protected:
    // The rule as the designers tune it: a whole number 0..99 at or under the threshold means a
    // drop; then tenths from min x 10 up to (not including) max x 10, and under ten drops nothing.
    static int ExpectedDrop(Random draws, const DrawCase& c) {
        const int chance = draws.Range(0, 100);
        if (c.threshold < static_cast<float>(chance)) return 0;
        const int tenths = draws.Range(c.minCount * 10, c.maxCount * 10);
        return tenths < 10 ? 0 : tenths / 10;
    }
};

TEST_P(VendorDrawTest, EachPassDropsWhatTheTwoDrawsSay) {
    const DrawCase& c = GetParam();
    ASSERT_TRUE(StartBought([&c](SettingsAssets& a) {
        a.gameSettings.vendorSpawnPossibilityThreshold = c.threshold;
        a.gameSettings.vendorMinSpawnCount = c.minCount;
        a.gameSettings.vendorMaxSpawnCount = c.maxCount;
    }));
    ClearMoney();
    std::set<int> seen;
    for (int pass = 0; pass < 1500; ++pass) {
        const int expected = ExpectedDrop(GetScene().GetRandom(), c);
        Vendor().OnPassFromBuilding();
        ASSERT_EQ(MoneyInScene(), expected) << "pass " << pass;
        seen.insert(expected);
        ClearMoney();
    }
    EXPECT_EQ(seen, c.dropsSeen);
}

INSTANTIATE_TEST_SUITE_P(Tuning, VendorDrawTest,
                         ::testing::Values(
                             // A draw of 0 is at the threshold: even 0 leaves a 1 % chance.
                             DrawCase{"ThresholdZeroStillDropsOnADrawOfZero", 0, 1, 2, {0, 1}},
                             DrawCase{"MinOneMaxThreeDropsOneOrTwoNeverThree", 100, 1, 3, {1, 2}},
                             DrawCase{"MinZeroSometimesDropsNothing", 100, 0, 3, {0, 1, 2}},
                             DrawCase{"ThirtyPercentPoints", 30, 2, 4, {0, 2, 3}}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(VendorFixture, AThresholdOfZeroDropsAboutOnePassInAHundred) {
    ASSERT_TRUE(StartBought([](SettingsAssets& a) {
        a.gameSettings.vendorSpawnPossibilityThreshold = 0;
        a.gameSettings.vendorMinSpawnCount = 1;
        a.gameSettings.vendorMaxSpawnCount = 2;
    }));
    ClearMoney();
    int drops = 0;
    for (int pass = 0; pass < 3000; ++pass) {
        Vendor().OnPassFromBuilding();
        drops += MoneyInScene();
        ClearMoney();
    }
    EXPECT_GT(drops, 10);
    EXPECT_LT(drops, 55);
}

// The vendor stands still while the test moves it in and out of one building's "VendorBuilding"
// zone; every pass that counts drops exactly one pick-up.
struct PassCase {
    const char* name;
    int buildingId;
    bool unlocked;
    int needPizza;
    int dropsPerEntry;
};

class VendorSensorTest : public VendorFixture, public ::testing::WithParamInterface<PassCase> {};

TEST_P(VendorSensorTest, OnlyUnlockedBuildingsWaitingForPizzasCountAndEachEntryCountsOnce) {
    const PassCase& c = GetParam();
    ASSERT_TRUE(StartBought([](SettingsAssets& a) {
        a.gameSettings.vendorMovementSpeed = 0;
        a.gameSettings.vendorSpawnPossibilityThreshold = 100;
        a.gameSettings.vendorMinSpawnCount = 1;
        a.gameSettings.vendorMaxSpawnCount = 2;
    }));
    Building& building = BuildingWithId(c.buildingId);
    const float x = building.transform().Position().x;
    // The zone lies over the road in front of the house; 9 units along it is clear of every zone.
    const glm::vec3 inside{x, 0, 9};
    const glm::vec3 outside{x + 9, 0, 8};
    // Where its pick-ups cannot touch the rider, who would collect them.
    Town().player->transform().SetPosition({0, 0, -6});
    PlaceVendorAt(outside);
    building.isUnlocked = c.unlocked;
    building.needPizza = c.needPizza;
    ClearMoney();

    PlaceVendorAt(inside);
    EXPECT_EQ(MoneyInScene(), c.dropsPerEntry);
    StepSeconds(1.0f);
    EXPECT_EQ(MoneyInScene(), c.dropsPerEntry) << "standing inside is no new pass";
    PlaceVendorAt(outside);
    PlaceVendorAt(inside);
    EXPECT_EQ(MoneyInScene(), 2 * c.dropsPerEntry);
}

INSTANTIATE_TEST_SUITE_P(Buildings, VendorSensorTest,
                         ::testing::Values(PassCase{"UnlockedAndWaiting", 0, true, 2, 1},
                                           PassCase{"UnlockedAndWaitingInTheMiddle", 1, true, 1, 1},
                                           PassCase{"UnlockedWithNothingToWaitFor", 0, true, 0, 0},
                                           PassCase{"UnlockedAfterLateBoxes", 1, true, -1, 0},
                                           PassCase{"LockedWithAnOrder", 5, false, 3, 0}),
                         [](const ::testing::TestParamInfo<PassCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
