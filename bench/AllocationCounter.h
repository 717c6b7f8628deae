#pragma once
#include <cstdint>

// Heap allocations made by the whole process so far (every malloc, calloc, realloc and
// aligned allocation; C++ new goes through malloc).
// Any benchmark can check how often a piece of code allocates:
//   const auto before = bench::AllocationCount();  ...  bench::AllocationCount() - before
namespace bench {
std::uint64_t AllocationCount();
}  // namespace bench
