/*
 * Builds area records; a new one saves itself at once.
 */
#include "game/data/GameData/AreaData.h"

#include "game/data/IRecordSaver.h"
#include "game/data/RecordSaving.h"

namespace GameData {

AreaData::AreaData(int id, std::optional<std::string> Name, bool isUnlocked, bool Initialized)
    : id(id), Name(std::move(Name)), isUnlocked(isUnlocked), initialized_(Initialized) {
    if (initialized_) return;
    // Set before saving, so the stored record already counts as initialized.
    initialized_ = true;
    RecordSaving::Saver().SaveData(*this);
}

}  // namespace GameData
