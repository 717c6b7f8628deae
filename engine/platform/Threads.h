#pragma once
#include <functional>
#include <future>
#include <type_traits>
#include <utility>

// The browser build has no threads (they would need a cross-origin isolated page): there, work
// meant for a thread of its own runs where it is asked for. std::async's deferred fallback is no
// answer: without threads its future waits for a thread that never started.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

// Starts `work` on a thread of its own and returns its future; without threads the work runs
// now, before this returns, and the future is ready.
template <class Work>
std::future<std::invoke_result_t<Work>> RunBeside(Work work) {
    if constexpr (kHasThreads) {
        return std::async(std::launch::async, std::move(work));
    } else {
        std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
        auto result = task.get_future();
        task();
        return result;
    }
}

// Runs `work` on this thread and at once on up to `helpers` more (none without threads), and
// returns when every copy has ended.
void RunOnCores(const std::function<void()>& work, unsigned helpers);
