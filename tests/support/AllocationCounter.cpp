/*
 * Counts heap allocations by replacing the global operator new forms, which pass through two
 * helpers that raise newCount and take memory from malloc or aligned_alloc. The operator delete
 * forms all end in free, and frees are not counted. newCount is never reset, so a caller compares
 * two readings; detourCount starts again at zero with each DetourAllocationCount. Detour's hook
 * calls malloc directly, so its allocations do not show in newCount.
 */
#include "tests/support/AllocationCounter.h"

#include <recastnavigation/DetourAlloc.h>

#include <cstdlib>
#include <new>

namespace {
// Both counters start from constants, so they are ready before static constructors call operator
// new. They are not atomic.
std::uint64_t newCount = 0;
std::uint64_t detourCount = 0;

void* CountedDetourAlloc(std::size_t size, dtAllocHint) {
    ++detourCount;
    return std::malloc(size);
}
void CountedDetourFree(void* p) {
    std::free(p);
}

void* CountedNew(std::size_t size) {
    ++newCount;
    // malloc(0) may return null, which would look like exhausted memory, while operator new must
    // give a non-null pointer even for zero bytes.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* CountedAlignedNew(std::size_t size, std::align_val_t align) {
    ++newCount;
    const auto a = static_cast<std::size_t>(align);
    // Rounds the size up to a multiple of the alignment, as aligned_alloc asks: 20 bytes at 32
    // become 51 / 32 * 32 = 32.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

std::uint64_t AllocationCounter::NewCount() {
    return newCount;
}

DetourAllocationCount::DetourAllocationCount() {
    detourCount = 0;
    dtAllocSetCustom(CountedDetourAlloc, CountedDetourFree);
}
DetourAllocationCount::~DetourAllocationCount() {
    // Null puts Detour's own default functions back.
    dtAllocSetCustom(nullptr, nullptr);
}
std::uint64_t DetourAllocationCount::Count() const {
    return detourCount;
}

// The binary's global allocation functions. Every form is replaced, not only the two the
// others forward to by default: under AddressSanitizer a form left out would come from the
// sanitizer's own allocator and then be freed here, which it reports as a mismatch.
void* operator new(std::size_t size) {
    return CountedNew(size);
}
void* operator new[](std::size_t size) {
    return CountedNew(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return CountedAlignedNew(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return CountedAlignedNew(size, align);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the program, so failure becomes null
    // here.
    try {
        return CountedNew(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedNew(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return CountedAlignedNew(size, align);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return CountedAlignedNew(size, align);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
// The nothrow forms run when a constructor throws inside new (std::nothrow).
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
