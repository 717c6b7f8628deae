/*
 * Compares a loaded record with the settings and the id or name it was loaded under, and stops at
 * the first mismatch. The player and staff checks share LevelsProblem, which finds the level
 * fields through the settings' upgrade rows; the others compare ids and names directly. Nothing
 * here changes a record.
 */
#include "game/core/SaveRecordCheck.h"

#include <algorithm>
#include <variant>

#include "engine/platform/json/Json.h"
#include "game/data/GameSettings.h"

namespace {

using Problem = std::optional<std::string>;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

template <class Value>
std::string Found(const Value& value) {
    return DescribeJsonValue(JsonCodec<Value>::Write(value));
}

// Every saved level of the record against its upgrade's table in the settings (0-based).
template <class Record>
Problem LevelsProblem(const Record& record, const GameSettings& settings) {
    for (const LevelUpgrade& upgrade : settings.levelUpgrades) {
        // A row's level points to a member of one record type. Rows for another type give null
        // here and are skipped, so one table serves both the player and the staff record.
        const auto* field = std::get_if<int Record::*>(&upgrade.level);
        if (!field) continue;
        const int level = record.**field;
        const std::size_t levels = upgrade.LevelCount(settings);
        // A table of 3 levels accepts 0 to 2, and a saved 3 is reported as "(0 to 2), found 3". An
        // empty table accepts no level.
        if (level >= 0 && static_cast<std::size_t>(level) < levels) continue;
        return upgrade.levelField + ": a level of the settings' " + upgrade.levelsField + " (0 to " +
               std::to_string(static_cast<int>(levels) - 1) + "), found " + std::to_string(level);
    }
    return std::nullopt;
}

Problem MotorcyclesProblem(const GameData::MotorcycleData& motorcycles, const GameSettings& settings) {
    std::string expected;
    // The count is compared first, and once `same` is false the && below no longer reads the
    // record's entry, so a shorter list is not indexed past its end. The loop still runs on to
    // list every expected name. Order counts: the right models in another order are refused.
    bool same = motorcycles.motorcycleDatas.size() == settings.motorcycleProperties.size();
    for (std::size_t i = 0; i < settings.motorcycleProperties.size(); ++i) {
        const std::string& name = settings.motorcycleProperties[i].MotorcycleName;
        expected += (expected.empty() ? "" : ", ") + Quoted(name);
        same = same && motorcycles.motorcycleDatas[i].Name == name;
    }
    if (same) return std::nullopt;
    return "motorcycleData.motorcycleDatas: one entry per model of the settings (" + expected + "), found " +
           Found(motorcycles.motorcycleDatas);
}

}  // namespace

namespace SaveRecordCheck {

std::optional<std::string> Problem(const GameData::PlayerData& record, const GameSettings& settings) {
    if (auto problem = LevelsProblem(record, settings)) return problem;
    return MotorcyclesProblem(record.motorcycleData, settings);
}

std::optional<std::string> Problem(const GameData::StaffData& record, const GameSettings& settings,
                                   std::string_view dataName) {
    // A record without a dataName is unequal to any name, so it is refused here too.
    if (record.dataName != dataName)
        return "dataName: " + Quoted(dataName) + ", found " + Found(record.dataName);
    const std::size_t slots = settings.staffProperties.staffDatas.size();
    // The null test stands before size(), so a null array is reported like one with the wrong
    // number of slots.
    if (record.staffDatas.IsNull() || record.staffDatas.size() != slots)
        return "staffDatas: one entry per staff slot of the settings' template (" + std::to_string(slots) +
               "), found " + Found(record.staffDatas);
    return LevelsProblem(record, settings);
}

std::optional<std::string> Problem(const GameData::AreaData& record, int siteId) {
    if (record.id == siteId) return std::nullopt;
    return "id: the id in the file name (" + std::to_string(siteId) + "), found " + std::to_string(record.id);
}

std::optional<std::string> Problem(const GameData::BuildingData& record, int siteId,
                                   const GameSettings& settings) {
    if (record.id != siteId)
        return "id: the id in the file name (" + std::to_string(siteId) + "), found " +
               std::to_string(record.id);
    const bool hasLook =
        std::ranges::any_of(settings.buildingProperties, [&](const BuildingProperties& look) {
            // Name is tested before it is dereferenced; a building without one matches no look and
            // is refused.
            return record.Name && look.buildingProperties.Name == *record.Name;
        });
    if (hasLook) return std::nullopt;
    return "Name: the name of a building look of the settings, found " + Found(record.Name);
}

}  // namespace SaveRecordCheck
