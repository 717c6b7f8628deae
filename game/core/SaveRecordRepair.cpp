/*
 * Changes a record in place and returns one sentence per change. Whatever it cannot settle stays
 * as it was, for SaveRecordCheck to judge, so a repair only helps when it runs before that check.
 */
#include "game/core/SaveRecordRepair.h"

#include <algorithm>
#include <optional>

#include "game/data/GameSettings.h"

namespace {

using Motorcycles = std::vector<Structs::MotorcycleProperty>;

// The repair message below spells this name out as well, so the two must change together.
constexpr std::string_view kFallbackMotorcycle = "Vespa";

// The entries in the settings' order when they name each model of the settings exactly once.
std::optional<Motorcycles> InSettingsOrder(const SharedArray<Structs::MotorcycleProperty>& entries,
                                           const GameSettings& settings) {
    // Equal counts, with each model found exactly once, leave no entry over. Vespa, Chopper,
    // Racing is put in the order Chopper, Racing, Vespa; a list with Vespa twice and no Racing
    // gives none.
    if (entries.size() != settings.motorcycleProperties.size()) return std::nullopt;
    Motorcycles ordered;
    for (const MotorcycleProperties& model : settings.motorcycleProperties) {
        const auto named = [&](const Structs::MotorcycleProperty& entry) {
            return entry.Name == model.MotorcycleName;
        };
        if (std::ranges::count_if(entries, named) != 1) return std::nullopt;
        ordered.push_back(*std::ranges::find_if(entries, named));
    }
    return ordered;
}

bool Owns(const GameData::MotorcycleData& motorcycles, std::string_view name) {
    return std::ranges::any_of(motorcycles.motorcycleDatas, [&](const Structs::MotorcycleProperty& entry) {
        return entry.Name == name && entry.isUnlocked;
    });
}

}  // namespace

namespace SaveRecordRepair {

std::vector<std::string> Repair(GameData::PlayerData& record, const GameSettings& settings) {
    std::vector<std::string> repairs;
    GameData::MotorcycleData& motorcycles = record.motorcycleData;
    const std::optional<Motorcycles> ordered = InSettingsOrder(motorcycles.motorcycleDatas, settings);
    if (!ordered) return repairs;  // not the settings' models: SaveRecordCheck says why
    // Compared first, so a list already in order is neither rewritten nor reported.
    if (!std::ranges::equal(*ordered, motorcycles.motorcycleDatas)) {
        motorcycles.motorcycleDatas = *ordered;
        repairs.push_back("motorcycleData.motorcycleDatas put in the settings' order");
    }
    const std::string active = motorcycles.activeMotorcycleName.value_or("");
    // Being listed is not enough, the entry must be unlocked. If the fallback is not owned either,
    // the active name stays as it was.
    if (!Owns(motorcycles, active) && Owns(motorcycles, kFallbackMotorcycle)) {
        repairs.push_back("motorcycleData.activeMotorcycleName \"" + active.substr(0, 60) +
                          "\" is not a motorcycle the rider owns: riding \"Vespa\"");
        motorcycles.activeMotorcycleName = std::string(kFallbackMotorcycle);
    }
    return repairs;
}

std::vector<std::string> Repair(GameData::StaffData& record, std::string_view dataName) {
    // Only a missing name is filled in; a different one is kept, and SaveRecordCheck refuses it.
    if (record.dataName) return {};
    record.dataName = std::string(dataName);
    return {"dataName taken from the file name, \"" + std::string(dataName) + "\""};
}

}  // namespace SaveRecordRepair
