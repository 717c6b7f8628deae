#pragma once
#include <chrono>
#include <string>
#include <vector>

// Steady-clock marks from the program's load to its first frames. The render benchmark prints
// them, so a slow start shows which phase it spends its time in.
class LaunchTimeline {
  public:
    using Clock = std::chrono::steady_clock;

    // Set while the program is loaded, before main: where every figure starts.
    static Clock::time_point Launched();
    static double MillisecondsSinceLaunch(Clock::time_point when);

    // The named phase ended now; it began where the previous one ended.
    void Mark(std::string phase);
    // A phase that ran on another thread, beside the marked ones.
    void Note(std::string phase, Clock::time_point begin, Clock::time_point end);
    // "launch phases: a 12 ms, b 40 ms (ends at 52 ms), ..."
    std::string Report() const;

  private:
    struct Phase {
        std::string name;
        Clock::time_point begin;
        Clock::time_point end;
    };
    std::vector<Phase> phases_;
    Clock::time_point lastMark_ = Launched();
};
