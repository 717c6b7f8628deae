/*
 * Builds the vendor's record; a fresh one sets its initialized flag first and then passes itself
 * to the saver.
 */
#include "game/data/GameData/VendorData.h"

#include "game/data/IRecordSaver.h"
#include "game/data/RecordSaving.h"

namespace GameData {

VendorData::VendorData(bool isUnlocked, bool Initialized)
    : isUnlocked(isUnlocked), initialized_(Initialized) {
    if (initialized_) return;
    initialized_ = true;
    RecordSaving::Saver().SaveData(*this);
}

}  // namespace GameData
