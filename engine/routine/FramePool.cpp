/*
 * Keeps released blocks in one linked free list per 64-byte size class and hands out the last one
 * released first.
 */
#include "engine/routine/FramePool.h"

#include <array>
#include <new>

namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClassCount = 64;  // frames up to 4 KiB are recycled

struct FreeBlock {
    FreeBlock* next;
};
std::array<FreeBlock*, kClassCount> freeLists{};

// Rounds up to whole granules: 100 bytes give (100 + 63) / 64 = 2, a block of 128 bytes.
std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule;
}
}  // namespace

namespace FramePool {
void* Allocate(std::size_t size) {
    const std::size_t cls = ClassOf(size);
    if (cls >= kClassCount) return ::operator new(size);
    if (FreeBlock* block = freeLists[cls]) {
        freeLists[cls] = block->next;
        return block;
    }
    return ::operator new(cls* kGranule);
}

// The size must match the one given to Allocate, since it alone picks the list.
void Release(void* block, std::size_t size) noexcept {
    const std::size_t cls = ClassOf(size);
    if (cls >= kClassCount) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = freeLists[cls];
    freeLists[cls] = freed;
}
}  // namespace FramePool
