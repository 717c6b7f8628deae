/*
 * Casts rays straight down into small scenes and checks which collider they report. Triggers are
 * passed over unless asked for, masked layers are skipped, and a hit on a compound body names the
 * child collider that was struck. The later tests move objects by code and check that rays follow
 * the new positions.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

TEST(RaycastTest, GroundCheckFindsTheNearestSolidCollider) {
    PhysicsTestScene t;
    GameObject& ground = t.StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    t.StaticBox("Zone", {0, 2, 0}, {4, 2, 4}, true);

    // The ground box is 1 high and centred at -0.5, so its top is at y 0, 5 below the ray's start.
    const auto hit = t.world.Raycast({0, 5, 0}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, ground.GetComponent<Collider>());  // the zone is a trigger
    EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);

    // The zone spans y 1 to 3, so once triggers count it is met after 2 units, before the ground.
    const auto throughZone = t.world.Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, PhysicsWorld::kAllLayers, true);
    ASSERT_TRUE(throughZone.has_value());
    EXPECT_EQ(throughZone->collider->gameObject().Name(), "Zone");
    EXPECT_FALSE(t.world.Raycast({0, 5, 0}, {0, -1, 0}, 4.0f).has_value());  // too short
}

TEST(RaycastTest, LayerMaskSkipsOtherLayers) {
    PhysicsTestScene t;
    t.StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& roof = t.StaticBox("Roof", {0, 2, 0}, {4, 0.2f, 4});
    roof.SetLayer(3);
    roof.GetComponent<Collider>()->SetEnabled(false);  // the layer is read on entry
    roof.GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(t.world.Raycast({0, 5, 0}, {0, -1, 0}, 10.0f)->collider->gameObject().Name(), "Roof");
    // Clearing bit 3 drops only the roof's layer, so the ray goes on to the ground below.
    EXPECT_EQ(t.world.Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, ~(1u << 3))->collider->gameObject().Name(),
              "Ground");
}

TEST(RaycastTest, HitOnARigidBodyNamesItsChildCollider) {
    PhysicsTestScene t;
    GameObject& cart = t.Object("Cart", {0, 0, 0});
    cart.AddComponent<RigidBody>(1.0f).SetKinematic(true);
    t.Object("Left", {-2, 0, 0}, &cart.transform()).AddComponent<BoxCollider>(glm::vec3(1.0f));
    GameObject& right = t.Object("Right", {2, 0, 0}, &cart.transform());
    right.AddComponent<BoxCollider>(glm::vec3(1.0f));
    const auto hit = t.world.Raycast({2, 5, 0}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, right.GetComponent<Collider>());

    cart.transform().SetPosition({0, 0, 10});  // moved by code: the ray sees the new place at once
    // No step runs between the move and these rays, so the query itself has to see the new pose.
    EXPECT_FALSE(t.world.Raycast({2, 5, 0}, {0, -1, 0}, 10.0f).has_value());
    EXPECT_TRUE(t.world.Raycast({2, 5, 10}, {0, -1, 0}, 10.0f).has_value());
}

// The body writes its pose back every step; a part moved within it by code afterwards must
// still be seen.
TEST(RaycastTest, PartMovedWithinAMovingBodyIsFollowed) {
    PhysicsTestScene t;
    GameObject& cart = t.Ball("Cart", {0, 0, 0});
    cart.GetComponent<RigidBody>()->SetVelocity({0, 0, 1});
    GameObject& flag = t.Object("Flag", {0, 0, 0}, &cart.transform());
    flag.AddComponent<BoxCollider>(glm::vec3(0.5f));
    t.Steps(5);
    flag.transform().SetLocalPosition({3, 0, 0});
    t.Steps(5);
    // The cart is still moving along z, so the ray's z is read from it after the last step.
    const float z = cart.transform().Position().z;
    const auto hit = t.world.Raycast({3, 5, z}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, flag.GetComponent<Collider>());
}

}  // namespace
