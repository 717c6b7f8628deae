/*
 * Records how long each launch phase took and prints them as one line, with every figure measured
 * from a clock reading taken during static initialisation.
 */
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
    // One reading ends this phase and starts the next, so marked phases leave no gaps.
    const Clock::time_point now = Clock::now();
    phases_.push_back({std::move(phase), lastMark_, now});
    lastMark_ = now;
}

// Leaves lastMark_ alone, so overlapping work doesn't shorten the next marked phase.
void LaunchTimeline::Note(std::string phase, Clock::time_point begin, Clock::time_point end) {
    phases_.push_back({std::move(phase), begin, end});
}

std::string LaunchTimeline::Report() const {
    std::string text = "launch phases:";
    for (const Phase& phase : phases_) {
        char figures[96];
        std::snprintf(figures, sizeof figures, " %.1f ms (ends at %.0f ms)",
                      std::chrono::duration<double, std::milli>(phase.end - phase.begin).count(),
                      MillisecondsSinceLaunch(phase.end));
        // Comparing addresses finds the first phase, which gets no comma.
        text += (&phase == &phases_.front() ? " " : ", ") + phase.name + figures;
    }
    return text;
}
