#include <gtest/gtest.h>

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

    child.transform().RemoveListener(listener);
    child.transform().Position();
    child.transform().SetLocalPosition({3, 0, 0});
    EXPECT_EQ(listener.changes, 3);
}

}  // namespace
