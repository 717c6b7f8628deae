/*
 * Changes one setting by way of JSON: the settings are written out as a document, one entry is
 * replaced, and the document is read back into the same object, with the first fault returned as
 * the message.
 */
#include "app/scenario/SettingOverride.h"

#include "engine/platform/json/Json.h"
#include "game/data/GameSettings.h"

namespace scenario::SettingOverride {
namespace {
nlohmann::ordered_json AsJson(const GameSettings& settings) {
    return nlohmann::ordered_json::parse(ToJson(settings));
}
}  // namespace

bool IsKnown(std::string_view name) {
    static const nlohmann::ordered_json defaults = AsJson(GameSettings{});
    return defaults.contains(name);
}

std::string Apply(GameSettings& settings, const Setting& setting) {
    nlohmann::ordered_json json = AsJson(settings);
    // Indexing adds a null entry for a name that is not there, so check the name with IsKnown
    // first.
    nlohmann::ordered_json* slot = &json[setting.name];
    if (setting.index) {
        if (!slot->is_array() || *setting.index >= static_cast<int>(slot->size()))
            return "'" + setting.name + "' has no entry " + std::to_string(*setting.index);
        slot = &(*slot)[static_cast<std::size_t>(*setting.index)];
    }
    // Tested after the index step, so an entry that is itself a table is refused too.
    if (slot->is_array() || slot->is_object()) return "'" + setting.name + "' is a table: give an [INDEX]";
    *slot = setting.value;
    const auto faults = ReadJsonInto(json.dump(), "setting", settings);
    return faults.empty() ? std::string() : faults.front().message;
}
}  // namespace scenario::SettingOverride
