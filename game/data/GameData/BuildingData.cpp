#include "game/data/GameData/BuildingData.h"

#include <algorithm>

#include "game/data/GameSettings.h"
#include "game/data/IRecordSaver.h"
#include "game/data/RecordSaving.h"

namespace GameData {

BuildingData::BuildingData(int id, std::optional<std::string> Name, bool isUnlocked, bool Initialized)
    : id(id), Name(std::move(Name)), isUnlocked(isUnlocked), initialized_(Initialized) {
    if (initialized_) return;
    // Only ever turns the flag on: a building placed unlocked stays unlocked.
    const auto& unlockedIds = RecordSaving::Settings().buildingInitiallyUnlockedIds;
    if (std::ranges::find(unlockedIds, id) != unlockedIds.end()) this->isUnlocked = true;
    initialized_ = true;
    RecordSaving::Saver().SaveData(*this);
}

}  // namespace GameData
