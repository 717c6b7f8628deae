#pragma once
#include <array>
#include <bit>
#include <cstddef>

// Whether two values hold the very same bits: equal floats can differ (0 and -0), and code that
// must reproduce another's arithmetic exactly is checked bit for bit.
template <class T>
bool SameBits(const T& a, const T& b) {
    using Bytes = std::array<std::byte, sizeof(T)>;
    return std::bit_cast<Bytes>(a) == std::bit_cast<Bytes>(b);
}
