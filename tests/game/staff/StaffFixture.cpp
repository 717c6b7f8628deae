/*
 * Sets up the staff games and gives the tests their shortcuts to couriers, buildings and
 * distances. StartWithCouriers changes the settings before the game starts; the accessors then
 * read the running level, so they need a started game. StepUntil and StepWatching advance the game
 * by whole frames, and differ in whether the callback runs before or after the step.
 */
#include "tests/game/staff/StaffFixture.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/Transform.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/staff/CourierAI.h"
#include "game/town/Building.h"
#include "game/town/PizzaShop.h"

StaffFixture::StaffFixture() {
    options.townFile = std::filesystem::path(PIZZA_RIDER_SOURCE_DIR) / "tests/game/staff/StaffTown.json";
}

bool StaffFixture::StartWithCouriers(int hired, std::function<void(SettingsAssets&)> adjust) {
    return StartGame([hired, adjust = std::move(adjust)](SettingsAssets& assets) {
        GameSettings& settings = assets.gameSettings;
        // Equal bounds far above StepUntil's default limit of 60 seconds keep the buildings from
        // ordering during a test.
        settings.buildingMinWaitForAskPizza = 1e6f;
        settings.buildingMaxWaitForAskPizza = 1e6f;
        for (int i = 0; i < hired; ++i)
            settings.staffProperties.staffDatas[static_cast<std::size_t>(i)].isUnlocked = true;
        // Runs last, so a test's own values win over the ones set here. An empty function is
        // skipped.
        if (adjust) adjust(assets);
    });
}

CourierAI& StaffFixture::Courier(int index) {
    return *Level().HiredCouriers().at(static_cast<std::size_t>(index));
}

PizzaShop& StaffFixture::Shop() {
    return *Level().CurrentPizzaShop();
}

Building& StaffFixture::TownBuilding(int index) {
    return *Level().Buildings().at(static_cast<std::size_t>(index));
}

void StaffFixture::Order(Building& building, int count) {
    // Replaces the need instead of adding to it, and does not look for an earlier entry, so
    // ordering twice for one building lists it twice.
    building.needPizza = count;
    Shop().buildingsThatAsksPizza.push_back(&building);
}

glm::vec3 StaffFixture::ShopPoint() {
    return Shop().InteractionIndicatorTransform()->Position();
}

glm::vec3 StaffFixture::WaitingPoint() {
    return ShopPoint() + CourierAI::WaitingPointOffset;
}

float StaffFixture::DistanceTo(const CourierAI& courier, glm::vec3 point) const {
    return glm::distance(courier.transform().Position(), point);
}

float StaffFixture::DistanceTo(const CourierAI& courier, const Building& building) const {
    return DistanceTo(courier, building.InteractionIndicatorTransform()->Position());
}

bool StaffFixture::StepUntil(const std::function<bool()>& condition, float seconds) {
    // Rounded up, so the time stepped is not shorter than asked for.
    const int frames = static_cast<int>(std::ceil(seconds / kFrameTime));
    for (int i = 0; i < frames; ++i) {
        // Checked before stepping, so a condition that already holds costs no frame. The check
        // after the loop covers the state left by the last step.
        if (condition()) return true;
        Step();
    }
    return condition();
}

void StaffFixture::StepWatching(float seconds, const std::function<void()>& watch) {
    const int frames = static_cast<int>(std::ceil(seconds / kFrameTime));
    for (int i = 0; i < frames; ++i) {
        // Steps first, so the callback does not see the state from before the first frame.
        Step();
        watch();
    }
}
