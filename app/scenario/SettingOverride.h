#pragma once
#include <string>
#include <string_view>

#include "app/scenario/ScenarioScript.h"

struct GameSettings;

// Changes one number or flag of the settings by its field name, through the same member list
// that reads content/settings.json, so every field is reachable and none is misspelt.
namespace scenario::SettingOverride {
bool IsKnown(std::string_view name);
// Empty on success, else what is wrong (an index past the table's end, a value of another type).
std::string Apply(GameSettings& settings, const Setting& setting);
}  // namespace scenario::SettingOverride
