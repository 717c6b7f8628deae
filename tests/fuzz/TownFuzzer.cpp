// The town reader on any text: it reads, checks shapes, ids, references and ranges without
// crashing, and a town it accepts is one the settings checks can be run against.
#include <cstdint>
#include <string_view>

#include "game/town/TownContentCheck.h"
#include "game/town/TownLayoutReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TownLayoutRead town = ReadTownLayout(text, "town.json");
    if (town.faults.empty()) (void)SitesOf(town.layout);
    return 0;
}
