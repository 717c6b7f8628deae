#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <random>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/SameBits.h"

namespace {
void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}
}  // namespace

TEST(TransformTest, YawOfNinetyTurnsForwardToRight) {
    Scene scene;
    Transform& t = scene.CreateObject("T").transform();
    t.SetRotation(Yaw(90));
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Right(), {0, 0, -1});
}

TEST(TransformTest, ChildFollowsParentPlacement) {
    Scene scene;
    Transform& parent = scene.CreateObject("P").transform();
    Transform& child = scene.CreateObject("C", &parent).transform();
    child.SetLocalPosition({0, 0, 2});
    parent.SetPositionAndRotation({10, 0, 0}, Yaw(90));
    parent.SetLocalScale({2, 2, 2});
    ExpectNear(child.Position(), {14, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
}

TEST(TransformTest, ReparentingKeepsOrResetsWorldPlacement) {
    Scene scene;
    Transform& parent = scene.CreateObject("P").transform();
    parent.SetPositionAndRotation({5, 1, 0}, Yaw(180));
    parent.SetLocalScale({2, 2, 2});
    Transform& a = scene.CreateObject("A").transform();
    a.SetPosition({1, 2, 3});
    a.SetParent(&parent, true);
    ExpectNear(a.Position(), {1, 2, 3});
    ExpectNear(a.Forward(), {0, 0, 1});
    ExpectNear(a.LossyScale(), {1, 1, 1});

    Transform& b = scene.CreateObject("B").transform();
    b.SetPosition({1, 0, 0});
    b.SetParent(&parent, false);
    ExpectNear(b.LocalPosition(), {1, 0, 0});
    ExpectNear(b.Position(), {3, 1, 0});
    b.SetParent(nullptr, true);
    ExpectNear(b.Position(), {3, 1, 0});
    EXPECT_EQ(parent.ChildCount(), 1);
}

namespace {
// A transform two levels down and another object it can move under, with every kind of change
// that can move its world values.
struct Family {
    using Changes = std::vector<std::pair<const char*, std::function<void()>>>;

    Changes EveryChange() {
        return {
            {"own move",
             [this] {
                 t.SetLocalPosition({0, 1, 0});
             }},
            {"own turn", [this] { t.SetLocalRotation(Yaw(30)); }},
            {"own scale",
             [this] {
                 t.SetLocalScale({2, 1, 0.5f});
             }},
            {"parent move",
             [this] {
                 parent.SetPosition({4, 0, -2});
             }},
            {"grandparent turn after a stale parent",
             [this] {
                 parent.SetLocalPosition({1, 0, 0});
                 grandparent.SetRotation(Yaw(-60));
             }},
            {"grandparent scale",
             [this] {
                 grandparent.SetLocalScale({3, 3, 3});
             }},
            {"new parent", [this] { t.SetParent(&other, false); }},
            {"no parent", [this] { t.SetParent(nullptr, false); }},
        };
    }

    Scene scene;
    Transform& grandparent = scene.CreateObject("G").transform();
    Transform& parent = scene.CreateObject("P", &grandparent).transform();
    Transform& t = scene.CreateObject("T", &parent).transform();
    Transform& other = scene.CreateObject("O").transform();
};
}  // namespace

// The inverse is kept between calls: each change of the transform or of a parent, and a new
// parent, must reach the next call. The round trip lands back on the same world point.
TEST(TransformTest, InverseTransformPointFollowsEveryChangeAbove) {
    Family family;
    Transform& t = family.t;
    family.other.SetPositionAndRotation({-3, 0, 7}, Yaw(45));
    const glm::vec3 world{1, 2, 3};
    glm::vec3 before = t.InverseTransformPoint(world);
    for (const auto& [name, change] : family.EveryChange()) {
        SCOPED_TRACE(name);
        change();
        const glm::vec3 local = t.InverseTransformPoint(world);
        EXPECT_GT(glm::length(local - before), 1e-3f);
        ExpectNear(t.TransformPoint(local), world);
        before = local;
    }
}

// Readers keep what they worked out while the revision holds: every change that can move the
// world values must count once the transform has been read, from below or above, and
// however stale the caches in between were.
TEST(TransformTest, RevisionCountsEveryChangeThatCanMoveAReadTransform) {
    Family family;
    Transform& t = family.t;
    for (const auto& [name, change] : family.EveryChange()) {
        SCOPED_TRACE(name);
        t.Position();
        const std::uint32_t read = t.Revision();
        t.Rotation();
        t.LocalToWorld();
        EXPECT_EQ(t.Revision(), read) << "reading is no change";
        change();
        EXPECT_NE(t.Revision(), read);
    }
}

namespace {
// The matrices as glm builds them, the reference the transform's own products must match.
glm::mat4 GlmLocal(glm::vec3 p, glm::quat r, glm::vec3 s) {
    return glm::scale(glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(r), s);
}
}  // namespace

// Play must not drift by an ulp: every matrix and world point comes out bit for bit as glm's
// products, signed zeros included (a yaw-only turn has exact zeros of either sign).
TEST(TransformTest, MatricesAndWorldPointsMatchGlmBitForBit) {
    struct Placement {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    std::vector<Placement> placements = {
        {{0.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), {1.0f, 1.0f, 1.0f}},
        {{-0.0f, 3.5f, -0.0f}, glm::quat(-1.0f, -0.0f, 0.0f, -0.0f), {1.0f, -0.0f, 2.0f}},
        {{12.25f, -0.3f, 7.1f}, glm::normalize(Yaw(73.0f)), {0.5f, 0.5f, 0.5f}},
        {{-4.0f, 0.0f, 1e-7f}, glm::normalize(glm::quat(0.3f, -0.4f, 0.5f, -0.7f)), {1.3f, 0.7f, 2.2f}},
        {{1e6f, -1e-6f, 3.0f}, glm::normalize(glm::quat(-0.0f, 0.0f, -1.0f, 0.0f)), {1.0f, 1.0f, 1.0f}},
    };
    // Arbitrary values too, where a product summed in another order rounds otherwise.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> size(0.1f, 3.0f);
    for (int i = 0; i < 40; ++i)
        placements.push_back(
            {{coordinate(random), coordinate(random), coordinate(random)},
             glm::normalize(glm::quat(unit(random), unit(random), unit(random), unit(random))),
             {size(random), size(random), size(random)}});
    for (const Placement& above : placements) {
        for (const Placement& below : placements) {
            Scene scene;
            Transform& parent = scene.CreateObject("P").transform();
            Transform& child = scene.CreateObject("C", &parent).transform();
            parent.SetLocalPositionAndRotation(above.position, above.rotation);
            parent.SetLocalScale(above.scale);
            child.SetLocalPositionAndRotation(below.position, below.rotation);
            child.SetLocalScale(below.scale);
            const glm::mat4 parentMatrix = GlmLocal(above.position, above.rotation, above.scale);
            const glm::mat4 childMatrix =
                parentMatrix * GlmLocal(below.position, below.rotation, below.scale);
            // The pose first, so that it is worked out from the parent's matrix alone.
            EXPECT_TRUE(
                SameBits(child.Position(), glm::vec3(parentMatrix * glm::vec4(below.position, 1.0f))));
            EXPECT_TRUE(SameBits(parent.LocalToWorld(), parentMatrix));
            EXPECT_TRUE(SameBits(child.LocalToWorld(), childMatrix));
        }
    }
}
