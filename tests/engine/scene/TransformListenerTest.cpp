/*
 * Checks when a transform reports to its listeners that its world placement may have changed.
 * Reading a world value arms the report and the next change spends it, so the tests alternate
 * reads and changes and compare the number of calls. Changes come from the transform itself, from
 * the objects above it and from a new parent. Each listener sits on the test's stack and is
 * attached by reference, so it is removed before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Scene.h"

namespace {

class CountingListener final : public TransformListener {
  public:
    void OnTransformChanged() override { ++changes; }
    int changes = 0;
};

TEST(TransformListenerTest, ReportsOwnAndAncestorChangesOnceUntilRead) {
    Scene scene;
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& child = scene.CreateObject("Child", &parent.transform());
    CountingListener listener;
    child.transform().AddListener(listener);
    child.transform().Position();  // read: armed

    child.transform().SetLocalPosition({1, 0, 0});
    child.transform().SetLocalPosition({2, 0, 0});
    EXPECT_EQ(listener.changes, 1);  // unread since the first change

    child.transform().Position();
    parent.transform().SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    EXPECT_EQ(listener.changes, 2);

    child.transform().Position();
    child.transform().SetParent(nullptr);
    EXPECT_EQ(listener.changes, 3);

    // The read after the removal would arm a new report, so a count that stays at 3 shows that the
    // listener itself is gone.
    child.transform().RemoveListener(listener);
    child.transform().Position();
    child.transform().SetLocalPosition({3, 0, 0});
    EXPECT_EQ(listener.changes, 3);
}

// Each world value is worked out on its own: whichever a reader took, of the child or of a
// grandchild, a later change above must reach the child's listener and every value read next.
TEST(TransformListenerTest, AnyOneWorldValueReadArmsTheReportAndFollowsChangesAbove) {
    struct Read {
        const char* name;
        void (*read)(Transform& child, Transform& grandchild);
    };
    const Read reads[] = {
        {"position", [](Transform& c, Transform&) { c.Position(); }},
        {"rotation", [](Transform& c, Transform&) { c.Rotation(); }},
        {"matrix", [](Transform& c, Transform&) { c.LocalToWorld(); }},
        {"grandchild position", [](Transform&, Transform& g) { g.Position(); }},
        {"grandchild rotation", [](Transform&, Transform& g) { g.Rotation(); }},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.name);
        Scene scene;
        Transform& parent = scene.CreateObject("Parent").transform();
        Transform& child = scene.CreateObject("Child", &parent).transform();
        Transform& grandchild = scene.CreateObject("Grandchild", &child).transform();
        child.SetLocalPosition({0, 0, 2});
        grandchild.SetLocalPosition({1, 0, 0});
        CountingListener listener;
        child.AddListener(listener);
        // The last two rows read only the grandchild, yet the listener hangs on the child: a read
        // below has to arm the transforms above it too.
        r.read(child, grandchild);
        const glm::quat turn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
        parent.SetLocalRotation(turn);
        EXPECT_EQ(listener.changes, 1);
        child.RemoveListener(listener);
        // The parent only turns, so the two offsets add up first, (0, 0, 2) + (1, 0, 0) = (1, 0,
        // 2), and the sum is then turned by 30 degrees.
        const glm::vec3 expected = turn * glm::vec3(1, 0, 2);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(grandchild.Position()[i], expected[i], 1e-5f);
        EXPECT_NEAR(glm::dot(grandchild.Rotation(), turn), 1.0f, 1e-6f);
    }
}

}  // namespace
