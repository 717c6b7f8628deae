#pragma once
#include <cstddef>

// Recycles coroutine frames by size class so that starting routines in steady state
// allocates nothing. Single-threaded, like the rest of the game loop.
namespace FramePool {
void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;
}  // namespace FramePool
