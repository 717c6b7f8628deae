#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/data/GameData/AreaData.h"
#include "game/data/GameData/BuildingData.h"
#include "game/data/GameData/PlayerData.h"
#include "game/data/GameData/StaffData.h"

struct GameSettings;

// What a record read from its file must hold before the level uses it: the levels, slots,
// models, ids and names the game indexes with it must exist in these settings and this town.
// A file that fits the record's JSON shape can still be out of step with them (hand edits, a
// disk that flipped a digit, content that shrank a table); used as it is, it would index past
// a table. Each check gives the first problem as "<member>: <expected>, found <value>", or none.
namespace SaveRecordCheck {

std::optional<std::string> Problem(const GameData::PlayerData& record, const GameSettings& settings);
// `dataName` is the name the record is loaded under ("StaffData", "CaravanRVStaffData").
std::optional<std::string> Problem(const GameData::StaffData& record, const GameSettings& settings,
                                   std::string_view dataName);
// `siteId` is the id of the area whose file it is.
std::optional<std::string> Problem(const GameData::AreaData& record, int siteId);
std::optional<std::string> Problem(const GameData::BuildingData& record, int siteId,
                                   const GameSettings& settings);

}  // namespace SaveRecordCheck
