#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

TEST(SceneTest, CreatesAndFindsObjects) {
    Scene scene;
    GameObject& a = scene.CreateObject("A");
    EXPECT_EQ(scene.Find("A"), &a);
}
