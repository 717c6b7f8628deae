#pragma once
#include <vector>

#include "game/data/SettingsAssets.h"
#include "tests/game/GameFixture.h"

class PicnicCaravan;
class PicnicCustomerAI;

// The game on the test town, whose picnic caravan stands in the locked "Meadow" (area id 0).
class PicnicFixture : public GameFixture {
  protected:
    // Starts the game with the given call interval and crowd limit.
    bool StartPicnic(float callInterval, int maxAICount);
    PicnicCaravan& Caravan();
    // Unlocks the picnic's area, as buying it would.
    void UnlockPicnicArea();
    // Guests out of the pool, in the scene's order.
    std::vector<PicnicCustomerAI*> GuestsInPlay();
};
