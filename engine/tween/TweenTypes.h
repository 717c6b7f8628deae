#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/util/InplaceFunction.h"

// How a looping tween starts its next cycle: from the start again, or back the way it came.
enum class LoopType : std::uint8_t { Restart, Yoyo };

// Names a started tween. A handle outlives its tween harmlessly: once the tween has ended its
// slot gets a new generation, and every query or kill through the old handle does nothing.
struct TweenHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = never assigned
    // True once assigned, whether or not the tween still runs (ask TweenManager::IsActive).
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(TweenHandle, TweenHandle) = default;
};

// Accessors usually capture one or two pointers; callbacks up to five or six.
inline constexpr std::size_t kTweenAccessorCapacity = 32;
inline constexpr std::size_t kTweenCallbackCapacity = 48;
template <class T>
using TweenGetter = InplaceFunction<T(), kTweenAccessorCapacity>;
template <class T>
using TweenSetter = InplaceFunction<void(T), kTweenAccessorCapacity>;
using TweenCallback = InplaceFunction<void(), kTweenCallbackCapacity>;
