#pragma once
#include <cstdint>

// Heap allocations made by the whole process so far (every malloc, calloc, realloc and
// aligned allocation; C++ new goes through malloc).
std::uint64_t AllocationCount();
