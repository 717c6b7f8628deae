#pragma once
#include <cstdint>

// The bench binary replaces the global operator new and delete with counting versions
// (CountingAllocator.cpp), so any benchmark can check how often a piece of code allocates:
//   const auto before = bench::AllocationCount();  ...  AllocationCount() - before
namespace bench {
// Heap allocations made through operator new since the program started.
std::uint64_t AllocationCount();
}  // namespace bench
