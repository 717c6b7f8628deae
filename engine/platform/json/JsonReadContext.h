#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json/JsonFault.h"

using JsonValue = nlohmann::ordered_json;

// What a reader does with a member the record does not have. Save files skip them (an older or
// newer file still loads); authored content reports them, since there they are typing mistakes.
enum class JsonUnknownMembers { Skip, Report };

// The state of one read: the file name and the path of the member being read, for messages,
// and the faults found so far. A member that does not fit keeps its value and the read goes
// on, so one pass reports every fault of a file.
class JsonReadContext {
  public:
    JsonReadContext(std::string_view fileName, JsonUnknownMembers unknownMembers);

    // The value at the current path is not `expected` (e.g. "a boolean").
    void Mismatch(std::string_view expected, const JsonValue& found);
    void UnknownMember(std::string_view name, const JsonValue& value);
    void NotJson(std::string_view parserMessage);

    std::size_t FaultCount() const { return faults_.size(); }
    std::vector<JsonFault> TakeFaults() { return std::move(faults_); }

    // Keeps the path of the member being read; one per nesting level.
    class PathSegment {
      public:
        PathSegment(JsonReadContext& context, std::string_view memberName);
        PathSegment(JsonReadContext& context, std::size_t index);
        ~PathSegment();
        PathSegment(const PathSegment&) = delete;
        PathSegment& operator=(const PathSegment&) = delete;

      private:
        JsonReadContext& context_;
        std::size_t previousLength_;
    };

  private:
    void AddFault(std::string path, std::string_view problem);

    std::string fileName_;
    JsonUnknownMembers unknownMembers_;
    std::string path_;
    std::vector<JsonFault> faults_;
};

// A short, single-line rendering of a JSON value for fault messages.
std::string DescribeJsonValue(const JsonValue& value);
