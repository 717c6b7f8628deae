/*
 * Starts the game and checks that the garage object built by the town is the one the level hands
 * out, and that its sign can be read from the street.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/TextLabel3D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/LevelManager.h"
#include "game/player/UpgradeGarage.h"
#include "game/town/BuiltTown.h"
#include "tests/game/GameFixture.h"

namespace {

class UpgradeGarageWiringTest : public GameFixture {};

TEST_F(UpgradeGarageWiringTest, TheTownsGarageIsTheLevelsUpgradeGarageWithItsSignReadFromTheStreet) {
    ASSERT_TRUE(StartGame());
    GameObject& garage = *Town().upgradeGarage.object;
    EXPECT_EQ(Level().CurrentUpgradeGarage(), garage.GetComponent<UpgradeGarage>());
    EXPECT_FALSE(Level().CurrentUpgradeGarage()->IsInside());

    const Transform* sign = garage.transform().Find("SignText");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->gameObject().GetComponent<TextLabel3D>()->Text(), "GARAGE");
    // A label reads from its -z side; the street lies in front of the garage's +z.
    const glm::vec3 readFrom = sign->Rotation() * glm::vec3(0, 0, -1);
    const glm::vec3 street = garage.transform().Rotation() * glm::vec3(0, 0, 1);
    // Both vectors have length 1, so the dot product is the cosine of the angle between them; 0.99
    // allows about 8 degrees. A sign with the garage's own rotation would give -1.
    EXPECT_GT(glm::dot(readFrom, street), 0.99f);
}

}  // namespace
