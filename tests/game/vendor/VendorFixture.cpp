/*
 * Starts the test game with building orders held back, and gives the vendor tests shortcuts to the
 * vendor, the buildings and the dropped money. The helpers reach through the running level, so one
 * of the two start methods has to succeed before they are used.
 */
#include "tests/game/vendor/VendorFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/data/GameSettings.h"
#include "game/town/Building.h"
#include "game/vendor/VendorAI.h"

namespace {
// Longer than any test runs: no building orders by itself.
constexpr float kNoOrders = 1.0e6f;

std::function<void(SettingsAssets&)> WithoutOrders(std::function<void(SettingsAssets&)> adjust) {
    return [adjust = std::move(adjust)](SettingsAssets& assets) {
        assets.gameSettings.buildingMinWaitForAskPizza = kNoOrders;
        assets.gameSettings.buildingMaxWaitForAskPizza = kNoOrders;
        // Runs after the two waits are set, so a test can still override them. An empty function
        // is skipped, since calling one would throw.
        if (adjust) adjust(assets);
    };
}
}  // namespace

// Writes no save itself: after an earlier purchase in the same test, the game starts with the
// vendor bought.
bool VendorFixture::StartLocked(std::function<void(SettingsAssets&)> adjust) {
    return StartGame(WithoutOrders(std::move(adjust)));
}

bool VendorFixture::StartBought(std::function<void(SettingsAssets&)> adjust) {
    // Has to come before StartGame, which loads the record.
    WriteSave(kVendorFile, kUnlockedRecord);
    return StartGame(WithoutOrders(std::move(adjust)));
}

VendorAI& VendorFixture::Vendor() {
    return *Level().VendorAI();
}

Building& VendorFixture::BuildingWithId(int id) {
    for (Building* building : Level().Buildings())
        if (building->id == id) return *building;
    throw std::out_of_range("no building with id " + std::to_string(id));
}

glm::vec3 VendorFixture::VendorPosition() {
    return Vendor().transform().Position();
}

void VendorFixture::PlaceVendorAt(glm::vec3 point) {
    Vendor().transform().SetPosition(point);
    Step(3);
}

void VendorFixture::ClearMoney() {
    std::vector<Transform*>& objects = Level().CurrentObjects();
    for (OPrefabInfo* money : Level().currentMoneys) {
        // The level lists each pick-up's transform as well, so that entry goes before the object
        // returns to the pool.
        std::erase(objects, &money->transform());
        Pool().RePoolObject(*money);
    }
    // Emptied after the loop, because erasing entries inside it would invalidate the iteration.
    Level().currentMoneys.clear();
}

int VendorFixture::MoneyInScene() {
    return static_cast<int>(Level().currentMoneys.size());
}
