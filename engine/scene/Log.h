#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game's log: every line is kept so tests and dumps can read it, and echoed to a sink
// (stderr in the app, nothing in tests).
class Log {
  public:
    using Sink = std::function<void(std::string_view)>;

    void Write(std::string line);
    const std::vector<std::string>& Lines() const { return lines_; }
    void SetSink(Sink sink) { sink_ = std::move(sink); }
    // Adapts this log to the plain callback the platform services take.
    std::function<void(std::string_view)> AsCallback();

  private:
    std::vector<std::string> lines_;
    Sink sink_;
};
