/*
 * Joins the fault messages into the text of what(), one per line, before the list moves into the
 * exception.
 */
#include "engine/platform/json/JsonError.h"

namespace {

std::string JoinMessages(const std::vector<JsonFault>& faults) {
    std::string joined;
    for (const JsonFault& fault : faults) {
        if (!joined.empty()) joined += '\n';
        joined += fault.message;
    }
    return joined;
}

}  // namespace

JsonError::JsonError(std::vector<JsonFault> faults)
    : std::runtime_error(JoinMessages(faults)), faults_(std::move(faults)) {}
