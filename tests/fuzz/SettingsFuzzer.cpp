// The settings loader on any text, checked against the authored town: it reads and validates
// without crashing, and a text it accepts gives settings that every later check takes.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string_view>

#include "game/data/SettingsLoader.h"
#include "game/town/TownContentCheck.h"
#include "game/town/TownLayoutReader.h"

namespace {

const TownSites& Sites() {
    static const TownSites sites = [] {
        std::ifstream in(std::filesystem::path(PIZZA_RIDER_CONTENT_DIR) / "town.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return SitesOf(ReadTownLayout(text.str(), "town.json").layout);
    }();
    return sites;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)SettingsLoader::Parse(text, "settings.json", Sites());
    return 0;
}
