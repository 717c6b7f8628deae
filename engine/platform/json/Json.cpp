#include "engine/platform/json/Json.h"

#include "engine/platform/json/JsonDepth.h"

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
        return ParseJsonWithinDepth<JsonValue>(text);
    } catch (const JsonValue::exception& error) {
        // A syntax error, or a number beyond a double (out_of_range): either way not usable.
        context.NotJson(WithoutExceptionTag(error.what()));
    } catch (const JsonTooDeep& error) {
        context.NotJson(error.what());
    }
    return std::nullopt;
}

}  // namespace json_detail
