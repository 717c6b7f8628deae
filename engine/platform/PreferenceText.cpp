/*
 * Sorts a map of mixed values into one JSON object per type and prints it.
 */
#include "engine/platform/PreferenceText.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::json;

Json FloatJson(float value) {
    // dump prints NaN and both infinities as null, which would make them indistinguishable.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value);
}
}  // namespace

namespace PreferenceText {

std::string Write(const Values& values) {
    // Each section exists from the start, so a type without values still prints as {}.
    Json root = {{"floats", Json::object()}, {"ints", Json::object()}, {"strings", Json::object()}};
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) root["ints"][key] = *number;
        if (const auto* text = std::get_if<std::string>(&value)) root["strings"][key] = *text;
        if (const auto* number = std::get_if<float>(&value)) root["floats"][key] = FloatJson(*number);
    }
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace PreferenceText
