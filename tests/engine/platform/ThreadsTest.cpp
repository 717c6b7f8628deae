/*
 * Checks how work is handed to other threads and how results and errors come back. Each
 * expectation depends on kHasThreads where needed, so the same tests hold in builds without
 * threads, where the caller does the work itself.
 */
#include "engine/platform/Threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

TEST(ThreadsTest, RunBesideHandsBackTheResultAndTheError) {
    EXPECT_EQ(RunBeside([] { return std::string("baked"); }).get(), "baked");
    // The exception is kept with the result and only thrown by get().
    auto failed = RunBeside([]() -> int { throw std::runtime_error("no mesh"); });
    EXPECT_THROW(failed.get(), std::runtime_error);
}

TEST(ThreadsTest, RunBesideUsesAThreadOfItsOwnWhereThereAreThreads) {
    const std::thread::id caller = std::this_thread::get_id();
    const std::thread::id worker = RunBeside([] { return std::this_thread::get_id(); }).get();
    EXPECT_EQ(worker != caller, kHasThreads);
}

TEST(ThreadsTest, RunOnCoresRunsEveryCopyBeforeReturning) {
    for (const unsigned helpers : {0u, 1u, 3u}) {
        std::atomic<unsigned> runs{0};
        RunOnCores([&] { ++runs; }, helpers);
        // The caller runs a copy too, so 3 helpers make 4 runs.
        EXPECT_EQ(runs.load(), kHasThreads ? helpers + 1 : 1u) << helpers << " helpers";
    }
}

TEST(ThreadsTest, RunOnCoresJoinsItsHelpersWhenTheCallerThrows) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> helperRuns{0};
    const auto work = [&] {
        // Only the caller's copy throws, so the helpers' count shows whether they were waited for.
        if (std::this_thread::get_id() == caller) throw std::runtime_error("glyph failed");
        ++helperRuns;
    };
    EXPECT_THROW(RunOnCores(work, 2), std::runtime_error);
    EXPECT_EQ(helperRuns.load(), kHasThreads ? 2 : 0);  // joined, not abandoned
}

}  // namespace
