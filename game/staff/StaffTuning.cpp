/*
 * Each call looks up the staff record's current level and uses it as an index into a per-level
 * settings table. Nothing is cached, and a level outside the table makes at() throw, negative ones
 * included, since the cast wraps them to huge indices.
 */
#include "game/staff/StaffTuning.h"

#include <cstddef>

#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"

namespace StaffTuning {

namespace {
const LevelManager& Level() {
    return GameManager::Instance()->LevelManager();
}
std::size_t Index(int level) {
    return static_cast<std::size_t>(level);
}
}  // namespace

int Capacity() {
    const LevelManager& level = Level();
    return level.GameSettings().staffCapacitiesByLevel.at(Index(level.StaffData().currentStackCapacityLevel));
}

float ChargeInterval() {
    const LevelManager& level = Level();
    return level.GameSettings().staffChargeSpeedsByLevel.at(Index(level.StaffData().currentChargeSpeedLevel));
}

}  // namespace StaffTuning
