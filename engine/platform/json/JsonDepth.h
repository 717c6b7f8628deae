#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

// The deepest nesting of arrays and objects a file of ours may have; the save files, the
// preferences and the content need a handful of levels. A parsed tree is walked recursively
// (printing a value for a fault message, comparing, copying), so a hostile file of a million
// "[" would overflow the stack: such text is refused while it is parsed.
inline constexpr int kDeepestJsonNesting = 64;

class JsonTooDeep : public std::runtime_error {
  public:
    JsonTooDeep();
};

// nlohmann's parse of `text`, refusing nesting deeper than kDeepestJsonNesting with JsonTooDeep.
// Other failures throw as nlohmann does: parse_error, or out_of_range for a number beyond a double.
template <class BasicJson>
BasicJson ParseJsonWithinDepth(std::string_view text) {
    using Event = typename BasicJson::parse_event_t;
    // `depth` counts the containers around the one starting.
    return BasicJson::parse(text.begin(), text.end(), [](int depth, Event event, BasicJson&) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= kDeepestJsonNesting)
            throw JsonTooDeep();
        return true;
    });
}
