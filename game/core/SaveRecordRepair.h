#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/data/GameData/PlayerData.h"
#include "game/data/GameData/StaffData.h"

struct GameSettings;

// Mends a record read from its file where what it means is plain, so that the player keeps
// the progress it holds instead of losing it to the default record: the rider's motorcycles
// listed in another order are put in the settings' order, an active motorcycle the rider does
// not own (or the settings do not have) gives way to the Vespa, and a staff record without its
// `dataName` takes the name it is loaded under. Anything less plain is left for SaveRecordCheck
// to refuse. Each gives what it mended, in words for the log; empty when nothing was needed.
// The mended record reaches its file with its next save.
namespace SaveRecordRepair {

std::vector<std::string> Repair(GameData::PlayerData& record, const GameSettings& settings);
// `dataName` is the name the record is loaded under ("StaffData", "CaravanRVStaffData").
std::vector<std::string> Repair(GameData::StaffData& record, std::string_view dataName);

}  // namespace SaveRecordRepair
