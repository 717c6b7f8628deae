#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "game/data/SettingsAssets.h"
#include "tests/game/GameFixture.h"

class Building;
class VendorAI;

// The test town's vendor (at (0, 0, 12), its loop along the road at z = 8) with the buildings'
// order cycle held back, so a building waits for pizzas only when a test says so. Buildings 0
// and 1 start unlocked (x = -18 and x = 0), building 5 locked (x = 18).
class VendorFixture : public GameFixture {
  protected:
    static constexpr const char* kVendorFile = "/VendorData.json";
    static constexpr const char* kUnlockedRecord = "{\n  \"isUnlocked\": true,\n  \"Initialized\": true\n}";

    // A fresh save (the vendor locked), or one on which the vendor was bought earlier.
    bool StartLocked(std::function<void(SettingsAssets&)> adjust = {});
    bool StartBought(std::function<void(SettingsAssets&)> adjust = {});

    VendorAI& Vendor();
    Building& BuildingWithId(int id);
    glm::vec3 VendorPosition();
    // Moves the standing vendor (speed 0) to a ground point and lets the physics catch up.
    void PlaceVendorAt(glm::vec3 point);
    // Gives every pick-up lying in the scene back to the pool.
    void ClearMoney();
    int MoneyInScene();
};
