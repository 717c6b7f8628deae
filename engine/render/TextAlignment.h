#pragma once
#include <cstdint>

// Where lines of text sit against their anchor: left edge, centre or right edge.
enum class TextAlignment : std::uint8_t { Left, Center, Right };
