#pragma once
#include <cstdint>

// Where each line of text sits against its anchor: left edge, centre or right edge.
enum class LineAlignment : std::uint8_t { Left, Center, Right };
