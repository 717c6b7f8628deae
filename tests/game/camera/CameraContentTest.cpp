/*
 * Starts the whole game and checks that the camera object is wired to the content: the field of
 * view comes from the settings, the fader has an occluder for each building, and the rider is the
 * first thing it watches.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/camera/CameraFollower.h"
#include "game/camera/SightLineFader.h"
#include "game/core/GameManager.h"
#include "game/town/BuiltTown.h"
#include "tests/game/GameFixture.h"

namespace {

class CameraContentTest : public GameFixture {};

TEST_F(CameraContentTest, TheCameraTakesItsViewFromTheSettingsAndWatchesTheRiderThroughEveryBuilding) {
    ASSERT_TRUE(StartGame([](SettingsAssets& assets) { assets.gameSettings.cameraFieldOfView = 42; }));
    Step();
    GameObject& camera = Manager().cam->gameObject();
    EXPECT_EQ(camera.GetComponent<Camera>()->FieldOfView(), 42.0f);

    const SightLineFader& fader = *camera.GetComponent<SightLineFader>();
    const BuiltTown& town = Town();
    // Every home, the shop, the garage and the two caravans.
    EXPECT_EQ(fader.occluders.size(), town.buildings.size() + 4);
    for (const SightLineFader::Occluder& occluder : fader.occluders) {
        EXPECT_FALSE(occluder.boxes.empty());
        // The game has run one frame, and nothing may be faded at the rider's starting place.
        for (const MeshRenderer* renderer : occluder.renderers) EXPECT_EQ(renderer->Opacity(), 1.0f);
    }
    // Has to stop the test when it fails, since front() on an empty vector is undefined.
    ASSERT_FALSE(fader.watched.empty());
    EXPECT_EQ(fader.watched.front().at, &town.player->transform());
}

}  // namespace
