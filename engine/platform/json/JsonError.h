#pragma once
#include <stdexcept>
#include <string>
#include <vector>

// A text that is not JSON, or JSON that does not fit the record it is read into. Every fault
// names the file and the member, one line each, so a broken save points at its own cause.
class JsonError : public std::runtime_error {
  public:
    explicit JsonError(std::vector<std::string> faults);

    const std::vector<std::string>& Faults() const { return faults_; }

  private:
    std::vector<std::string> faults_;
};
