/*
 * Hands each line to the sink, if one is set, then stores it.
 */
#include "engine/scene/Log.h"

void Log::Write(std::string line) {
    if (sink_) sink_(line);
    lines_.push_back(std::move(line));
}

// The callback captures this, so the log must outlive it.
std::function<void(std::string_view)> Log::AsCallback() {
    return [this](std::string_view line) { Write(std::string(line)); };
}
