#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json/JsonError.h"
#include "engine/platform/json/JsonRecord.h"

// The save files' form: indented by two spaces, `"name": value`, `\n` line ends, no final
// newline, non-ASCII text as UTF-8. Throws JsonError for a string that is not UTF-8.
template <class T>
std::string ToJson(const T& value);

// Parses `text` (the content of `fileName`) into `value`, member by member, and returns every
// fault found, each naming the file and the member; empty when all fits.
template <class T>
std::vector<JsonFault> ReadJsonInto(std::string_view text, std::string_view fileName, T& value,
                                    JsonUnknownMembers unknownMembers = JsonUnknownMembers::Skip);

// Reads a value starting from its default; throws JsonError with every fault.
template <class T>
T FromJson(std::string_view text, std::string_view fileName);

namespace json_detail {

std::string Dump(const JsonValue& json);
// The parsed text, or null after reporting it to the context as not JSON.
std::optional<JsonValue> Parse(std::string_view text, JsonReadContext& context);

}  // namespace json_detail

template <class T>
std::string ToJson(const T& value) {
    return json_detail::Dump(JsonCodec<T>::Write(value));
}

template <class T>
std::vector<JsonFault> ReadJsonInto(std::string_view text, std::string_view fileName, T& value,
                                    JsonUnknownMembers unknownMembers) {
    JsonReadContext context(fileName, unknownMembers);
    if (const auto json = json_detail::Parse(text, context)) JsonCodec<T>::Read(*json, value, context);
    return context.TakeFaults();
}

template <class T>
T FromJson(std::string_view text, std::string_view fileName) {
    T value{};
    std::vector<JsonFault> faults = ReadJsonInto(text, fileName, value);
    if (!faults.empty()) throw JsonError(std::move(faults));
    return value;
}
