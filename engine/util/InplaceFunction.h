#pragma once
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

template <class Signature, std::size_t Capacity = 32>
class InplaceFunction;

namespace inplace_function_detail {
// Any callable with a matching call, except the InplaceFunction itself (that is a move).
template <class F, class Self, class R, class... Args>
concept CallableAs =
    !std::is_same_v<std::remove_cvref_t<F>, Self> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>;
}  // namespace inplace_function_detail

// A move-only std::function that keeps its callable inside the object and never allocates.
// Callbacks held by tweens and routines use it, so that a warm frame allocates nothing.
// A callable that does not fit the capacity is a compile error, not a hidden heap block.
template <class R, class... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
  public:
    InplaceFunction() noexcept = default;
    InplaceFunction(std::nullptr_t) noexcept {}

    // CallableAs excludes InplaceFunction itself, so the move constructor is never hidden.
    template <inplace_function_detail::CallableAs<InplaceFunction, R, Args...> F>
    InplaceFunction(F&& callable) {  // NOLINT(bugprone-forwarding-reference-overload)
        using Fn = std::decay_t<F>;
        static_assert(sizeof(Fn) <= Capacity, "callable does not fit this InplaceFunction: capture less");
        static_assert(alignof(Fn) <= alignof(std::max_align_t), "callable is over-aligned");
        static_assert(std::is_nothrow_move_constructible_v<Fn>, "callable must move without throwing");
        if constexpr (std::is_pointer_v<Fn> || std::is_member_pointer_v<Fn>) {
            if (callable == nullptr) return;  // a null function pointer makes an empty function
        }
        ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(callable));
        ops_ = &kOpsFor<Fn>;
    }

    InplaceFunction(InplaceFunction&& other) noexcept { MoveFrom(other); }
    InplaceFunction& operator=(InplaceFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    InplaceFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    InplaceFunction(const InplaceFunction&) = delete;
    InplaceFunction& operator=(const InplaceFunction&) = delete;
    ~InplaceFunction() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }

    // Calling an empty function is a programming error, reported like std::function does. As
    // with std::function, a call through a const reference may change the callable's own state.
    R operator()(Args... args) const {
        if (!ops_) throw std::bad_function_call();
        return ops_->invoke(storage_, std::forward<Args>(args)...);
    }

  private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*moveTo)(void* from, void* to) noexcept;
        void (*destroy)(void*) noexcept;
    };

    template <class Fn>
    static constexpr Ops kOpsFor{
        [](void* self, Args&&... args) -> R {
            if constexpr (std::is_void_v<R>) {
                std::invoke(*static_cast<Fn*>(self), std::forward<Args>(args)...);
            } else {
                return std::invoke(*static_cast<Fn*>(self), std::forward<Args>(args)...);
            }
        },
        [](void* from, void* to) noexcept {
            ::new (to) Fn(std::move(*static_cast<Fn*>(from)));
            static_cast<Fn*>(from)->~Fn();
        },
        [](void* self) noexcept { static_cast<Fn*>(self)->~Fn(); },
    };

    void MoveFrom(InplaceFunction& other) noexcept {
        if (!other.ops_) return;
        other.ops_->moveTo(other.storage_, storage_);
        ops_ = std::exchange(other.ops_, nullptr);
    }

    void Reset() noexcept {
        if (ops_) std::exchange(ops_, nullptr)->destroy(storage_);
    }

    alignas(std::max_align_t) mutable unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};
