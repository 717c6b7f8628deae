#include "game/data/SettingsLoader.h"

#include <algorithm>

#include "engine/platform/json/Json.h"
#include "game/data/ContentFile.h"
#include "game/data/SettingsValidator.h"

namespace {

// Whether `path` is `ancestor` or lies inside it ("a.b[2]" inside "a.b" and "a", not "a.bc").
bool IsWithin(const std::string& path, const std::string& ancestor) {
    if (ancestor.empty() || path == ancestor) return true;
    return path.starts_with(ancestor) && (path[ancestor.size()] == '.' || path[ancestor.size()] == '[');
}

// A field that could not be read holds its default, so checks of it would only repeat the
// read fault in other words.
void AddChecksOfReadFields(std::vector<JsonFault>& faults, std::vector<JsonFault> checks) {
    const std::vector<JsonFault> readFaults = faults;
    for (JsonFault& check : checks) {
        const bool unread = std::ranges::any_of(
            readFaults, [&](const JsonFault& readFault) { return IsWithin(check.path, readFault.path); });
        if (!unread) faults.push_back(std::move(check));
    }
}

}  // namespace

SettingsLoadResult SettingsLoader::Load(const std::filesystem::path& file, const TownSites& town) {
    ContentText content = ReadContentFile(file);
    if (content.fault) return {{}, {std::move(*content.fault)}};
    return Parse(content.text, file.string(), town);
}

SettingsLoadResult SettingsLoader::Parse(std::string_view text, std::string_view fileName,
                                         const TownSites& town) {
    SettingsLoadResult result;
    result.faults = ReadJsonInto(text, fileName, result.assets, JsonUnknownMembers::Report);
    for (BuildingProperties& look : result.assets.gameSettings.buildingProperties) look.OnValidate();
    AddChecksOfReadFields(result.faults, SettingsValidator::Validate(result.assets, town, fileName));
    return result;
}
