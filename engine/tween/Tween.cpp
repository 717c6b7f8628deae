/*
 * Runs one tween: waits out the delay, captures the start value, then turns elapsed time into a
 * cycle, an eased progress and a written value. Floats, vectors and colours all travel as a vec4,
 * so the arithmetic is shared and only reading and writing depend on the type. Advance reports
 * Finished without writing the last value; WriteFinal does that.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenPaths.h"

namespace {
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Spelled out for clang 14 (the fuzz build), which deduces no aggregate's arguments.
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;
}  // namespace

Tween::Step Tween::Advance(float dt) {
    if (!started) {
        delay -= dt;
        if (delay > 0.0f) return Step::Waiting;
        // With 0.1 of delay left and a 0.25 frame, the tween starts 0.15 in.
        dt = -delay;  // the part of this frame left after the delay
        Begin();
    }
    // Also keeps a zero duration away from the divisions below.
    if (duration <= 0.0f) {
        if (loops >= 0) return Step::Finished;
        Write(end);
        return Step::Running;
    }
    elapsed += dt;
    if (elapsed >= duration) {
        // One long frame may cross several cycles: duration 1 and elapsed 2.3 give 2 wraps and 0.3
        // left over.
        const float wraps = std::floor(elapsed / duration);
        elapsed = std::max(0.0f, elapsed - wraps * duration);
        if (loops >= 0) {
            if (wraps >= static_cast<float>(loops - completedCycles)) return Step::Finished;
            completedCycles += static_cast<int>(wraps);
        } else {
            // An endless tween needs only odd or even for Yoyo, so the count stays 0 or 1 and
            // cannot overflow; fmod shrinks wraps before the cast for the same reason.
            completedCycles = (completedCycles + static_cast<int>(std::fmod(wraps, 2.0f))) % 2;
        }
    }
    const bool backward = loopType == LoopType::Yoyo && completedCycles % 2 == 1;
    const float progress = elapsed / duration;
    // A backward cycle mirrors the progress before easing, so it retraces the same curve.
    Write(ValueAt(ApplyEase(ease, backward ? 1.0f - progress : progress)));
    return Step::Running;
}

void Tween::WriteFinal() {
    // A tween ended during its delay has not read its start yet, and an even Yoyo count or a punch
    // needs it.
    if (!started) Begin();
    const bool endsAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    Write(endsAtStart ? start : end);
}

void Tween::Begin() {
    started = true;
    delay = 0.0f;
    // The start is read after the delay, so changes made while waiting are respected, unless a
    // start was fixed beforehand.
    if (!fixedStart) {
        std::visit(Overloaded{
                       [](std::monostate) {},
                       [this](const FloatAccess& a) { start = glm::vec4(a.get(), 0.0f, 0.0f, 0.0f); },
                       [this](const Vec3Access& a) { start = glm::vec4(a.get(), 0.0f); },
                       [this](const ColorAccess& a) { start = a.get(); },
                   },
                   access);
    }
    if (kind == Kind::Punch) end = start;  // a punch swings around its start and returns to it
}

glm::vec4 Tween::ValueAt(float eased) const {
    switch (kind) {
        case Kind::Value:
            return start + (end - start) * eased;
        case Kind::Jump: {
            glm::vec4 p = start + (end - start) * eased;
            // The hop is added to y on top of the straight path, using the same eased progress.
            p.y += jumpPower * tweenpath::JumpHeight(eased, jumps);
            return p;
        }
        case Kind::Punch:
            return start + punch * tweenpath::PunchWave(eased, punchSegments, elasticity);
    }
    return end;
}

void Tween::Write(glm::vec4 value) const {
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [value](const FloatAccess& a) { a.set(value.x); },
                   [value](const Vec3Access& a) { a.set(math::Vec3(value)); },
                   [value](const ColorAccess& a) { a.set(value); },
               },
               access);
}
