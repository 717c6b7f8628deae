// The save-record loader on any text: every record kind reads it without crashing, hanging or
// touching memory it should not; what reads without a fault is mended once for all, passes or
// fails the level's checks without harm, and writes back to a text that reads as the same record.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/platform/json/Json.h"
#include "game/core/SaveRecordCheck.h"
#include "game/core/SaveRecordRepair.h"
#include "game/data/GameData/VendorData.h"
#include "game/data/SettingsLoader.h"
#include "game/town/TownContentCheck.h"
#include "game/town/TownLayoutReader.h"
#include "tests/support/FileText.h"

namespace {

// The authored settings, which the level checks records against.
const GameSettings& Settings() {
    static const GameSettings settings = [] {
        const std::filesystem::path content = PIZZA_RIDER_CONTENT_DIR;
        const TownLayoutRead town = ReadTownLayout(Slurp(content / "town.json"), "town.json");
        return SettingsLoader::Load(content / "settings.json", SitesOf(town.layout)).assets.gameSettings;
    }();
    return settings;
}

template <class Record>
std::vector<std::string> NoRepair(Record&) {
    return {};
}

template <class Record, class Repair, class Check>
void Exercise(std::string_view text, const Repair& repair, const Check& check) {
    Record record;
    if (!ReadJsonInto(text, "/Fuzzed.json", record).empty()) return;
    // What was mended needs no mending again.
    if (!repair(record).empty() && !repair(record).empty()) std::abort();
    (void)check(record);
    Record again;
    if (!ReadJsonInto(ToJson(record), "/Fuzzed.json", again).empty() || !(again == record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GameSettings& settings = Settings();
    Exercise<GameData::PlayerData>(
        text, [&](auto& r) { return SaveRecordRepair::Repair(r, settings); },
        [&](const auto& r) { return SaveRecordCheck::Problem(r, settings); });
    Exercise<GameData::StaffData>(
        text, [](auto& r) { return SaveRecordRepair::Repair(r, "StaffData"); },
        [&](const auto& r) { return SaveRecordCheck::Problem(r, settings, "StaffData"); });
    Exercise<GameData::AreaData>(text, NoRepair<GameData::AreaData>,
                                 [](const auto& r) { return SaveRecordCheck::Problem(r, 1); });
    Exercise<GameData::BuildingData>(text, NoRepair<GameData::BuildingData>,
                                     [&](const auto& r) { return SaveRecordCheck::Problem(r, 3, settings); });
    Exercise<GameData::VendorData>(text, NoRepair<GameData::VendorData>,
                                   [](const auto&) { return std::optional<std::string>(); });
    return 0;
}
