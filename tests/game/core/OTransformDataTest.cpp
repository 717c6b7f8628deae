/*
 * Checks the component that reads and writes its object's local placement as one TransformData
 * value. One test sends a placement through SetData and back through GetData under a moved parent;
 * the other sends a NaN position and expects an exception, a single log line and an unchanged
 * transform.
 */
#include "game/core/OTransformData.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"

TEST(OTransformDataTest, ReadsAndAppliesTheLocalPlacement) {
    Scene scene;
    GameObject& parent = scene.CreateObject("Parent");
    parent.transform().SetPosition({10, 0, 0});
    GameObject& object = scene.CreateObject("Prop", &parent.transform());
    OTransformData& data = object.AddComponent<OTransformData>();
    const TransformData placed({1, 2, 3}, math::FromEuler({0, 90, 0}), {2, 2, 2});
    data.SetData(placed);
    EXPECT_EQ(object.transform().LocalPosition(), placed.position);
    // The parent stands unrotated and unscaled at (10, 0, 0), so the local (1, 2, 3) becomes (11,
    // 2, 3) in the world.
    EXPECT_EQ(object.transform().Position(), glm::vec3(11, 2, 3));
    const TransformData read = data.GetData();
    EXPECT_EQ(read.position, placed.position);
    EXPECT_EQ(read.rotation, placed.rotation);
    EXPECT_EQ(read.scale, placed.scale);
}

TEST(OTransformDataTest, APlacementTheTransformCannotTakeIsLoggedWithTheNameAndPassedOn) {
    Scene scene;
    GameObject& object = scene.CreateObject("Bench");
    OTransformData& data = object.AddComponent<OTransformData>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(data.SetData(TransformData({nan, 0, 0}, math::Identity, {1, 1, 1})), std::invalid_argument);
    ASSERT_EQ(scene.GetLog().Lines().size(), 1u);
    EXPECT_NE(scene.GetLog().Lines().front().find("Bench"), std::string::npos);
    EXPECT_EQ(object.transform().LocalPosition(), glm::vec3(0)) << "nothing was applied";
}
