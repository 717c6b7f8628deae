/*
 * Collects the faults of one read and tracks the path of the member being read. A PathSegment
 * lengthens the path on the way into a member and its destructor cuts it back, so a fault reported
 * in between carries the full path. Reports are turned into messages by AddFault.
 */
#include "engine/platform/json/JsonReadContext.h"

namespace {

constexpr std::size_t kLongestShownValue = 60;

}  // namespace

JsonReadContext::JsonReadContext(std::string_view fileName, JsonUnknownMembers unknownMembers)
    : fileName_(fileName), unknownMembers_(unknownMembers) {}

void JsonReadContext::Mismatch(std::string_view expected, const JsonValue& found) {
    AddFault(path_, "expected " + std::string(expected) + ", found " + DescribeJsonValue(found));
}

void JsonReadContext::UnknownMember(std::string_view name, const JsonValue& value) {
    if (unknownMembers_ == JsonUnknownMembers::Skip) return;
    const std::string path = path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    AddFault(path, "unknown member, value " + DescribeJsonValue(value));
}

void JsonReadContext::NotJson(std::string_view parserMessage) {
    AddFault("", "not valid JSON: " + std::string(parserMessage));
}

void JsonReadContext::AddFault(std::string path, std::string_view problem) {
    std::string message = fileName_ + ": ";
    if (!path.empty()) message += path + ": ";
    message += problem;
    faults_.push_back({std::move(path), std::move(message)});
}

// Segments must end in the reverse order of their creation. Within "tyres[1]", opening "size"
// stores the length 8 and adds ".size"; the destructor cuts back to 8.
JsonReadContext::PathSegment::PathSegment(JsonReadContext& context, std::string_view memberName)
    : context_(context), previousLength_(context.path_.size()) {
    if (!context_.path_.empty()) context_.path_ += '.';
    context_.path_ += memberName;
}

JsonReadContext::PathSegment::PathSegment(JsonReadContext& context, std::size_t index)
    : context_(context), previousLength_(context.path_.size()) {
    context_.path_ += '[';
    context_.path_ += std::to_string(index);
    context_.path_ += ']';
}

JsonReadContext::PathSegment::~PathSegment() {
    context_.path_.resize(previousLength_);
}

std::string DescribeJsonValue(const JsonValue& value) {
    // Replaces invalid UTF-8, since strict handling would throw while a fault is being described.
    std::string text = value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
    if (text.size() > kLongestShownValue) text = text.substr(0, kLongestShownValue) + "...";
    return text;
}
