/*
 * Checks the Extensions helpers one by one with small hand-made inputs, without a scene or a
 * running game. The conversions are checked for ownership flags, for copying and for the
 * difference between a null and an empty list. The vector and sorting helpers are checked against
 * exact results, with the random source replaced by a function that the test supplies.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/util/Extensions.h"

namespace {

MotorcycleProperties Model(const char* name) {
    MotorcycleProperties model;
    model.MotorcycleName = name;
    return model;
}

TEST(ExtensionsTest, ConvertOwnsOnlyTheVespa) {
    const auto models = Extensions::Convert(std::vector{Model("Chopper"), Model("Racing"), Model("Vespa")});
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(models[0], Structs::MotorcycleProperty("Chopper", false));
    EXPECT_EQ(models[1], Structs::MotorcycleProperty("Racing", false));
    EXPECT_EQ(models[2], Structs::MotorcycleProperty("Vespa", true));

    // An empty input still gives a real list of length zero, unlike the default StaffData further
    // down, whose conversion is null.
    const auto none = Extensions::Convert(std::vector<MotorcycleProperties>{});
    EXPECT_FALSE(none.IsNull());
    EXPECT_TRUE(none.empty());
    // The name is matched with its case, so "vespa" does not count as owned.
    const auto noVespa = Extensions::Convert(std::vector{Model("Chopper"), Model("vespa")});
    EXPECT_FALSE(noVespa[0].isUnlocked || noVespa[1].isUnlocked);
}

TEST(ExtensionsTest, ConvertCopiesTheStaffTemplate) {
    GameData::StaffData staffTemplate;
    staffTemplate.staffDatas = {Structs::StaffProperty("Luigi", true),
                                Structs::StaffProperty("Maria", false)};
    auto slots = Extensions::Convert(staffTemplate);
    EXPECT_EQ(slots, staffTemplate.staffDatas);
    // Equal contents alone would also hold for a shared list; unlocking a slot in the result must
    // leave the template as it was.
    EXPECT_FALSE(slots.SharesElementsWith(staffTemplate.staffDatas));
    slots[1].isUnlocked = true;
    EXPECT_FALSE(staffTemplate.staffDatas[1].isUnlocked);
    EXPECT_TRUE(Extensions::Convert(GameData::StaffData()).IsNull());
}

TEST(ExtensionsTest, IsAllBooleansTrue) {
    // With no element to be false, the empty list counts as all true.
    EXPECT_TRUE(Extensions::IsAllBooleansTrue({}));
    EXPECT_TRUE(Extensions::IsAllBooleansTrue({true, true}));
    EXPECT_FALSE(Extensions::IsAllBooleansTrue({true, false, true}));
}

TEST(ExtensionsTest, RandomVector3DrawsEachComponentFromItsRange) {
    std::vector<std::pair<float, float>> ranges;
    const glm::vec3 drawn = Extensions::RandomVector3({0, -1, 5}, {2, 1, 5}, [&](float min, float max) {
        ranges.emplace_back(min, max);
        return max;
    });
    EXPECT_EQ(drawn, glm::vec3(2, 1, 5));
    EXPECT_EQ(ranges, (std::vector<std::pair<float, float>>{{0, 2}, {-1, 1}, {5, 5}}));
}

TEST(ExtensionsTest, GetAxisFollowsDirectionOrder) {
    EXPECT_EQ(Extensions::GetAxis(Direction::Back), glm::vec3(0, 0, -1));
    EXPECT_EQ(Extensions::GetAxis(Direction::Down), glm::vec3(0, -1, 0));
    EXPECT_EQ(Extensions::GetAxis(Direction::Forward), glm::vec3(0, 0, 1));
    EXPECT_EQ(Extensions::GetAxis(Direction::Left), glm::vec3(-1, 0, 0));
    EXPECT_EQ(Extensions::GetAxis(Direction::Right), glm::vec3(1, 0, 0));
    EXPECT_EQ(Extensions::GetAxis(Direction::Up), glm::vec3(0, 1, 0));
    EXPECT_EQ(Extensions::GetAxis(Direction::Zero), glm::vec3(0, 0, 0));
}

TEST(ExtensionsTest, CenterIsTheMiddleOfTheBoundsNotTheAverage) {
    // The bounds run from (0, 0, -2) to (10, 4, 0), so the middle is (5, 2, -1); the average would
    // be (3, 1, -0.5), pulled over by the repeated point.
    const std::array<glm::vec3, 4> points{glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), glm::vec3(1, 0, 0),
                                          glm::vec3(10, 4, -2)};
    EXPECT_EQ(Extensions::FindCenterOfTransforms(points), glm::vec3(5, 2, -1));
    EXPECT_EQ(Extensions::FindCenterOfTransforms(std::span(points).first(1)), glm::vec3(0, 0, 0));
}

TEST(ExtensionsTest, SortByDistanceKeepsOrderOfEqualDistances) {
    struct Thing {
        int id;
        glm::vec3 position;
    };
    // The distances from the origin are 5, 1, 1 and 3. Ids 1 and 2 tie, so they must come out in
    // input order, ahead of 3 and 0.
    const std::vector<Thing> things{{0, {5, 0, 0}}, {1, {0, 0, 1}}, {2, {-1, 0, 0}}, {3, {0, 3, 0}}};
    const auto sorted =
        Extensions::SortByDistance(things, glm::vec3(0), [](const Thing& t) { return t.position; });
    std::vector<int> ids;
    ids.reserve(sorted.size());
    for (const Thing& thing : sorted) ids.push_back(thing.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 0}));
}

}  // namespace
