/*
 * Reads booleans, integers, floats, strings and vectors from JSON values, and writes floats and
 * vectors. Each scalar Read assigns only a value of the right kind and range; otherwise it reports
 * a mismatch to the context and leaves the target as it was. Vectors go through the float codec,
 * component by component.
 */
#include "engine/platform/json/JsonCodec.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/util/FromChars.h"

// No conversion from other kinds: 0, 1 and "true" are mismatches.
void JsonCodec<bool>::Read(const JsonValue& json, bool& value, JsonReadContext& context) {
    if (json.is_boolean()) {
        value = json.get<bool>();
    } else {
        context.Mismatch("a boolean", json);
    }
}

void JsonCodec<std::int32_t>::Read(const JsonValue& json, std::int32_t& value, JsonReadContext& context) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // is_number_integer is also true for unsigned numbers, so those are asked for first and
    // compared as unsigned: 3000000000 exceeds 2147483647 and falls through to the mismatch.
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(kMax)) {
            value = static_cast<std::int32_t>(number);
            return;
        }
    } else if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if (number >= kMin && number <= kMax) {
            value = static_cast<std::int32_t>(number);
            return;
        }
    }
    context.Mismatch("a 32-bit integer", json);
}

JsonValue JsonCodec<float>::Write(float value) {
    // Widened straight to double, 0.1f would print as 0.10000000149011612: take the float's
    // own shortest digits and the double they name, which prints as those digits again.
    std::array<char, 32> digits{};
    // A float's shortest form, such as -1.1754944e-38, fits easily in 32 characters.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    double widened = 0;
    FromChars(digits.data(), written.ptr, widened);
    return widened;
}

void JsonCodec<float>::Read(const JsonValue& json, float& value, JsonReadContext& context) {
    if (json.is_number()) {
        const auto number = json.get<double>();
        // Checked as a double, because narrowing a value outside the float range is undefined;
        // 1e39 ends as a mismatch.
        if (std::abs(number) <= std::numeric_limits<float>::max()) {
            value = static_cast<float>(number);
            return;
        }
    }
    context.Mismatch("a finite 32-bit number", json);
}

void JsonCodec<std::string>::Read(const JsonValue& json, std::string& value, JsonReadContext& context) {
    if (json.is_string()) {
        value = json.get<std::string>();
    } else {
        context.Mismatch("a string", json);
    }
}

JsonValue JsonCodec<glm::vec3>::Write(const glm::vec3& value) {
    return JsonValue::array({JsonCodec<float>::Write(value.x), JsonCodec<float>::Write(value.y),
                             JsonCodec<float>::Write(value.z)});
}

void JsonCodec<glm::vec3>::Read(const JsonValue& json, glm::vec3& value, JsonReadContext& context) {
    if (!json.is_array() || json.size() != 3) {
        context.Mismatch("a vector [x, y, z]", json);
        return;
    }
    // A bad component keeps its old value while the others are still read: [1, "x", 3] sets x and
    // z and reports index 1.
    for (std::size_t i = 0; i < 3; ++i) {
        JsonReadContext::PathSegment segment(context, i);
        JsonCodec<float>::Read(json[i], value[static_cast<glm::length_t>(i)], context);
    }
}
