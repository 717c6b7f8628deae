#pragma once
#include <cstddef>

// GL takes a byte offset into the bound buffer (a vertex attribute's place, the first index of
// a draw) as a pointer: the only integer-to-pointer cast of the renderer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's API
}
