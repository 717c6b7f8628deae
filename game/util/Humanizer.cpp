#include "game/util/Humanizer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace Extensions::Humanizer {
namespace {

constexpr std::size_t kSuffixCount = 57;

constexpr std::array<std::string_view, 5> kNamedSuffixes{"", "K", "M", "B", "T"};

// 0: "", 1: "K" ... 4: "T", then "aa".."az" (5..30) and "ba".."bz" (31..56).
std::string Suffix(std::size_t index) {
    if (index < kNamedSuffixes.size()) return std::string(kNamedSuffixes[index]);
    const std::size_t lettered = index - kNamedSuffixes.size();
    return {static_cast<char>('a' + lettered / 26), static_cast<char>('a' + lettered % 26)};
}

std::string ShortestText(float value) {
    std::array<char, 64> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), written.ptr);
}

std::string WholeText(float value) {
    std::array<char, 64> digits{};
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return std::string(digits.data(), written.ptr);
}

// One decimal, halves rounded away from zero. Ten times a float is exact in a double, so the
// rounding sees the float's true value.
std::string OneDecimalText(float value) {
    const auto tenths = static_cast<std::int64_t>(std::round(static_cast<double>(value) * 10.0));
    const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
    const std::string sign = tenths < 0 ? "-" : "";
    return sign + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

}  // namespace

std::string Humanize(float value) {
    if (!std::isfinite(value)) return ShortestText(value);
    std::size_t i = 0;
    // Finite floats leave the loop long before the last suffix; the bound keeps the index valid.
    while (i < kSuffixCount - 1 && value >= 900.0f) {
        value = std::floor(value / 100.0f) / 10.0f;
        ++i;
    }
    const std::string number = value == std::floor(value) ? WholeText(value) : OneDecimalText(value);
    return number + Suffix(i);
}

}  // namespace Extensions::Humanizer
