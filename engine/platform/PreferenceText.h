#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

// The text of the preference file: three sections of one type each, laid out over lines with
// two-space indents and ended by a newline:
//   { "floats": { "Volume": 0.5 }, "ints": { "Launches": 3 }, "strings": {} }
// A float is written as the double it converts to exactly, in the fewest digits that read back
// as that double, so it narrows back to the same float; JSON has no infinities or NaN, so those
// are the strings "inf", "-inf" and "nan". Bytes of a string that are not UTF-8 are written as
// U+FFFD.
namespace PreferenceText {

using Value = std::variant<std::int32_t, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::string Write(const Values& values);

}  // namespace PreferenceText
