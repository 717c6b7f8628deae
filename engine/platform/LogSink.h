#pragma once
#include <functional>
#include <string_view>

// Where the platform services send their rare notices (a broken file moved aside, no audio device).
// The game connects it to its own log; an empty sink drops the lines.
using LogSink = std::function<void(std::string_view)>;
