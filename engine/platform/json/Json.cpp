#include "engine/platform/json/Json.h"

namespace {

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the rest is the news.
std::string WithoutExceptionTag(const std::string& message) {
    const auto end = message.find("] ");
    return message.starts_with("[json.exception.") && end != std::string::npos ? message.substr(end + 2)
                                                                               : message;
}

}  // namespace

namespace json_detail {

std::string Dump(const JsonValue& json) {
    try {
        return json.dump(2, ' ', false, JsonValue::error_handler_t::strict);
    } catch (const JsonValue::type_error& error) {
        throw JsonError({{"", "cannot write JSON: " + WithoutExceptionTag(error.what())}});
    }
}

std::optional<JsonValue> Parse(std::string_view text, JsonReadContext& context) {
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const JsonValue::parse_error& error) {
        context.NotJson(WithoutExceptionTag(error.what()));
        return std::nullopt;
    }
}

}  // namespace json_detail
