// The scenario parser on any text: it takes a script or names the line that is wrong, without
// crashing; every site it accepted parses again from its own text.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "app/scenario/ScenarioScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const scenario::ParseResult parsed = scenario::Parse(text);
    if (!parsed.error.empty()) return 0;
    for (const scenario::Line& line : parsed.lines) {
        const scenario::Site* site = nullptr;
        if (const auto* drive = std::get_if<scenario::DriveTo>(&line.command)) site = &drive->site;
        if (const auto* teleport = std::get_if<scenario::Teleport>(&line.command)) site = &teleport->site;
        if (site && !scenario::ParseSite(site->text)) std::abort();
    }
    return 0;
}
