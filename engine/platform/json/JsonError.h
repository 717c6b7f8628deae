#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/json/JsonFault.h"

// A text that is not JSON, or JSON that does not fit the record it is read into. Every fault
// names the file and the member, one line each, so a broken save points at its own cause.
class JsonError : public std::runtime_error {
  public:
    explicit JsonError(std::vector<JsonFault> faults);

    const std::vector<JsonFault>& Faults() const { return faults_; }

  private:
    std::vector<JsonFault> faults_;
};
