#pragma once
#include <functional>

#include "game/data/SettingsAssets.h"
#include "tests/game/GameFixture.h"

class Building;
class BuildingCustomer;
class StackableBase;

// The test town (buildings 0 and 1 unlocked by the settings at x = -18 and x = 0, building 5
// locked at x = 18) with the order cycle's pause and size under the test's control.
class BuildingFixture : public GameFixture {
  protected:
    struct Orders {
        float pause = 1.0f;
        int minCount = 3;
        int maxCount = 4;  // exclusive
    };

    // Starts the game with every order drawn from `orders`.
    bool StartWithOrders(Orders orders, std::function<void(SettingsAssets&)> more = {});

    Building& BuildingWithId(int id);
    // What a courier's landing does: a fresh box from the pool onto the customer's stack, then
    // the building counts it.
    StackableBase& Deliver(Building& building);
    // Steps until the building has an open order (at most `limit` seconds); false if none came.
    bool StepUntilAsking(Building& building, float limit = 30.0f);
    // Delivers the whole open order.
    void CompleteOrder(Building& building);
    bool IsOnAskList(const Building& building);
};
