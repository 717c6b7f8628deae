#include "app/windowed/LaunchTimeline.h"

#include <cstdio>

namespace {
const LaunchTimeline::Clock::time_point kLaunched = LaunchTimeline::Clock::now();
}  // namespace

LaunchTimeline::Clock::time_point LaunchTimeline::Launched() {
    return kLaunched;
}

double LaunchTimeline::MillisecondsSinceLaunch(Clock::time_point when) {
    return std::chrono::duration<double, std::milli>(when - kLaunched).count();
}

void LaunchTimeline::Mark(std::string phase) {
    phases_.push_back({std::move(phase), Clock::now()});
}

std::string LaunchTimeline::Report() const {
    std::string text = "launch phases:";
    Clock::time_point begin = kLaunched;
    for (const Phase& phase : phases_) {
        char figures[96];
        std::snprintf(figures, sizeof figures, " %.1f ms (ends at %.0f ms)",
                      std::chrono::duration<double, std::milli>(phase.end - begin).count(),
                      MillisecondsSinceLaunch(phase.end));
        text += (begin == kLaunched ? " " : ", ") + phase.name + figures;
        begin = phase.end;
    }
    return text;
}
