#pragma once
#include <cstdint>

// Counts heap allocations made in this test binary through operator new, and through
// Detour's allocator while a DetourAllocationCount is alive. Single-threaded use.
namespace AllocationCounter {
std::uint64_t NewCount();
}  // namespace AllocationCounter

// Routes Detour's allocations through a counter for the scope's lifetime.
class DetourAllocationCount {
  public:
    DetourAllocationCount();
    ~DetourAllocationCount();
    DetourAllocationCount(const DetourAllocationCount&) = delete;
    DetourAllocationCount& operator=(const DetourAllocationCount&) = delete;

    std::uint64_t Count() const;
};
