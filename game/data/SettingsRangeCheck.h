#pragma once
#include <string_view>
#include <vector>

#include "engine/platform/json/JsonFault.h"
#include "game/data/SettingsAssets.h"

// The tuning numbers within the ranges the game works in. Outside them a value is not a choice
// of taste but a fault that shows later, in play: a heat capacity of 2 or less overheats and
// cools in the same instant without end, a speed of 1e38 throws the rider out of the physics
// world, a pool of two billion copies never finishes building, a negative capacity carries
// nothing. The bounds keep the game running; inside them, whether it plays well is tuning.
// Each fault names the file, the field and the value.
class SettingsRangeCheck {
  public:
    static std::vector<JsonFault> Validate(const SettingsAssets& assets, std::string_view fileName);
};
