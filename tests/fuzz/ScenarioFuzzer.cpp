// The scenario parser on any text: it takes a script or names the line that is wrong, without
// crashing; every site it accepted parses again from its own text, and every text and value it
// accepted can be printed as JSON, as the runner prints them (valid UTF-8, nesting the printer
// walks without running out of stack).
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "app/scenario/ScenarioScript.h"

namespace {
// Throws (and so crashes the fuzzer) for text that is not UTF-8.
void Print(const nlohmann::json& value) {
    (void)value.dump();
}
void Print(const scenario::Setting& c) {
    Print(nlohmann::json{{"setting", c.name}, {"value", c.value}});
}
void Print(const scenario::Pref& c) {
    Print(nlohmann::json{{"pref", c.key}, {"value", c.value}});
}
void Print(const scenario::Click& c) {
    Print(nlohmann::json{{"click", c.panel + "." + c.button}});
}
void Print(const scenario::Dump& c) {
    Print(nlohmann::json{{"dump", c.path.value_or("")}});
}
void Print(const scenario::Expect& c) {
    Print(nlohmann::json{{"expect", c.text}, {"path", c.path}, {"value", c.value}});
}
void Print(const scenario::DriveTo& c) {
    Print(nlohmann::json{{"site", c.site.text}});
}
void Print(const scenario::Teleport& c) {
    Print(nlohmann::json{{"site", c.site.text}});
}
template <class Command>
void Print(const Command&) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const scenario::ParseResult parsed = scenario::Parse(text);
    if (!parsed.error.empty()) return 0;
    for (const scenario::Line& line : parsed.lines) {
        std::visit([](const auto& command) { Print(command); }, line.command);
        const scenario::Site* site = nullptr;
        if (const auto* drive = std::get_if<scenario::DriveTo>(&line.command)) site = &drive->site;
        if (const auto* teleport = std::get_if<scenario::Teleport>(&line.command)) site = &teleport->site;
        if (site && !scenario::ParseSite(site->text)) std::abort();
    }
    return 0;
}
