#pragma once
#include <cstring>
#include <type_traits>

// Whether two values hold the very same bits: equal floats can differ (0 and -0), and code that
// must reproduce another's arithmetic exactly is checked bit for bit.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof a) == 0;
}
