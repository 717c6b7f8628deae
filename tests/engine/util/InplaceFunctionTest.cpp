/*
 * Checks that InplaceFunction calls what it holds, reports when it is empty, and owns its callable
 * through moves, reassignment and destruction. Lifetimes are followed with a captured counter that
 * rises on each construction and falls on each destruction.
 */
#include "engine/util/InplaceFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>

namespace {

// Counts how many copies of a captured value are alive.
struct LiveCounter {
    int* live;
    explicit LiveCounter(int* counter) : live(counter) { ++*live; }
    // The source stays alive until its own destructor runs, so a move counts as one more object.
    // With copying deleted, the wrapper must accept move-only callables.
    LiveCounter(LiveCounter&& other) noexcept : live(other.live) { ++*live; }
    LiveCounter(const LiveCounter&) = delete;
    ~LiveCounter() { --*live; }
};

int Twice(int x) {
    return 2 * x;
}

TEST(InplaceFunctionTest, CallsWithArgumentsAndKeepsMutableState) {
    InplaceFunction<int(int, int)> add = [](int a, int b) { return a + b; };
    EXPECT_EQ(add(2, 3), 5);

    InplaceFunction<int()> counter = [n = 0]() mutable { return ++n; };
    // The first call leaves n at 1 inside the stored lambda, so the next one returns 2.
    counter();
    EXPECT_EQ(counter(), 2);

    InplaceFunction<int(int)> pointer = &Twice;
    EXPECT_EQ(pointer(21), 42);
}

TEST(InplaceFunctionTest, EmptyFunctionsSayTheyAreEmptyAndThrowWhenCalled) {
    InplaceFunction<void()> empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty(), std::bad_function_call);
    int (*nothing)(int) = nullptr;
    // A null function pointer makes an empty function, not one that holds a null target.
    InplaceFunction<int(int)> fromNull = nothing;
    EXPECT_FALSE(fromNull);
}

TEST(InplaceFunctionTest, MovingTransfersTheCallableAndDestroysEachCopyOnce) {
    int live = 0;
    {
        InplaceFunction<int()> a = [c = LiveCounter(&live)] { return *c.live; };
        EXPECT_EQ(live, 1);
        // The count stays at 1 only if the callable left in the source is destroyed as part of the
        // move.
        InplaceFunction<int()> b = std::move(a);
        EXPECT_FALSE(a);  // NOLINT(bugprone-use-after-move): a moved-from function is empty
        EXPECT_EQ(live, 1);
        EXPECT_EQ(b(), 1);

        InplaceFunction<int()> c = [] { return 7; };
        c = std::move(b);  // the old callable of c goes, b's moves in
        EXPECT_EQ(live, 1);
        c = nullptr;
        EXPECT_EQ(live, 0);
        c = [d = LiveCounter(&live)] { return 0; };
        EXPECT_EQ(live, 1);
    }
    EXPECT_EQ(live, 0);
}

TEST(InplaceFunctionTest, HoldsCapturesUpToItsCapacity) {
    std::array<char, 48> big{};
    big[47] = 'z';
    InplaceFunction<char(), 48> f = [big] { return big[47]; };
    EXPECT_EQ(f(), 'z');
    // On a 64-bit target, 48 bytes plus an 8-byte pointer, rounded up to 16-byte alignment, come
    // to 64.
    static_assert(sizeof(InplaceFunction<void(), 48>) <= 48 + 16, "storage plus one pointer, padded");
}

}  // namespace
