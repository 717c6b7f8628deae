/*
 * Runs one callable on the calling thread and on helper threads together, and joins the helpers
 * before returning.
 */
#include "engine/platform/Threads.h"

#include <thread>
#include <vector>

namespace {
// Joins its threads however the scope is left, as std::jthread would.
struct JoinedThreads {
    std::vector<std::thread> threads;
    JoinedThreads() = default;
    JoinedThreads(const JoinedThreads&) = delete;
    JoinedThreads& operator=(const JoinedThreads&) = delete;
    ~JoinedThreads() {
        for (std::thread& thread : threads) thread.join();
    }
};
}  // namespace

void RunOnCores(const std::function<void()>& work, unsigned helpers) {
    JoinedThreads pool;
    // Each helper runs its own copy of the function: with threads, helpers = 3 gives four runs.
    if constexpr (kHasThreads)
        for (unsigned i = 0; i < helpers; ++i) pool.threads.emplace_back(work);
    work();
}
