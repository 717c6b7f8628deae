/*
 * Replaces the global operator new and delete so that each allocation through them raises one
 * shared counter. The new forms use two helpers, one for ordinary and one for aligned blocks; the
 * throwing forms also pass the result through OrThrow, while the nothrow forms hand a null back.
 * The delete forms leave the counter alone, so the difference between two readings is the number
 * of allocations made, not of blocks still held.
 */
#include "bench/CountingAllocator.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Benchmark may run helper threads, so the counter is atomic.
std::atomic<std::uint64_t> allocations{0};

void* Allocate(std::size_t size) noexcept {
    // Counted before the call, so a failed attempt counts too. Relaxed order is enough, as the
    // counter guards no other data.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which OrThrow would take for a failure, so an empty request gets
    // one byte.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds up: 20 bytes at alignment 16 give 35 / 16 * 16 = 32. Size 0 stays 0, so the next line
    // asks for one alignment unit instead.
    const std::size_t rounded = (size + align - 1) / align * align;  // aligned_alloc wants a multiple
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

void* OrThrow(void* block) {
    if (!block) throw std::bad_alloc();
    return block;
}

}  // namespace

namespace bench {
std::uint64_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}
}  // namespace bench

void* operator new(std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new[](std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return OrThrow(AllocateAligned(size, a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return OrThrow(AllocateAligned(size, a));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, a);
}

// Blocks from malloc and aligned_alloc are both released with free, so the delete forms can ignore
// size and alignment.
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}
