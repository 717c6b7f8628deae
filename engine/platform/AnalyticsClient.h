#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/LogSink.h"

class DataFolder;

// A local analytics client: every call appends one JSON line to an events file, e.g.
//   {"time":"2026-12-23T10:15:00.125Z","event":"timer_stop","name":"LevelStarted","elapsed":12.5}
// Events: "initialize", "session_start", "session_end" (with the session's elapsed seconds),
// "timer_start", "timer_stop" (with the timer's elapsed seconds, null if it was never started).
// It never throws and never stops the game: a write that fails is logged once and the event
// dropped; the next failure after a success is logged again.
class AnalyticsClient {
  public:
    static constexpr std::string_view kFileSuffix = ".events.jsonl";

    // Wall time stamps the lines; the monotonic clock measures elapsed time, so a clock change
    // never makes a timer negative. Tests give fixed clocks.
    struct Clocks {
        std::function<std::chrono::system_clock::time_point()> wall;
        std::function<std::chrono::steady_clock::time_point()> monotonic;
        static Clocks System();
    };

    AnalyticsClient(std::filesystem::path eventsFile, LogSink log, Clocks clocks = Clocks::System());
    // The events of a data folder live beside it, never inside it.
    static AnalyticsClient BesideDataFolder(const DataFolder& folder, LogSink log);

    void Initialize();
    void StartSession();
    void EndSession();
    // Starting a running timer restarts it.
    void StartTimer(std::string_view name);
    void StopTimer(std::string_view name);

    const std::filesystem::path& File() const { return file_; }

  private:
    void Record(std::string_view event, std::optional<std::string_view> name, std::optional<double> elapsed);
    double SecondsSince(std::chrono::steady_clock::time_point start) const;

    std::filesystem::path file_;
    LogSink log_;
    Clocks clocks_;
    std::optional<std::chrono::steady_clock::time_point> sessionStart_;
    std::map<std::string, std::chrono::steady_clock::time_point, std::less<>> timers_;
    bool failing_ = false;
};
