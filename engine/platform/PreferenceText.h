#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

// The text of the preference file, written without the JSON library so that a write, once its
// buffer has grown, allocates nothing (the file is rewritten on every coin). It is what
// nlohmann::json's dump(2) with replaced invalid UTF-8 writes, followed by a newline:
//   { "floats": { "MoneyAmount": 12.5 }, "ints": { "ServeCount": 3 }, "strings": {} }
// laid out over lines with two-space indents. A float is written as the double it converts to
// exactly, in the fewest digits that read back as that double, so it narrows back to the same
// float; JSON has no infinities or NaN, so those are the strings "inf", "-inf" and "nan".
// Bytes of a string that are not UTF-8 are written as U+FFFD.
namespace PreferenceText {

using Value = std::variant<std::int32_t, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Replaces `text` with the file's text for `values`; keeps its capacity.
void Write(const Values& values, std::string& text);

}  // namespace PreferenceText
