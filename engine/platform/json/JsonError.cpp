#include "engine/platform/json/JsonError.h"

namespace {

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        if (!joined.empty()) joined += '\n';
        joined += line;
    }
    return joined;
}

}  // namespace

JsonError::JsonError(std::vector<std::string> faults)
    : std::runtime_error(JoinLines(faults)), faults_(std::move(faults)) {}
