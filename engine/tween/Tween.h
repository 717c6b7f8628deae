#pragma once
#include <cstdint>
#include <variant>

#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

// One tween's settings and progress, kept in a TweenManager slot. Values of every kind are
// held as four floats (a float in x, a vector in xyz, a colour in all four).
class Tween {
  public:
    enum class Kind : std::uint8_t { Value, Jump, Punch };
    enum class Step : std::uint8_t { Waiting, Running, Finished };

    struct FloatAccess {
        TweenGetter<float> get;
        TweenSetter<float> set;
    };
    struct Vec3Access {
        TweenGetter<math::Vec3> get;
        TweenSetter<math::Vec3> set;
    };
    struct ColorAccess {
        TweenGetter<math::Color> get;
        TweenSetter<math::Color> set;
    };

    // Settings, fixed before the first Advance.
    Kind kind = Kind::Value;
    std::variant<std::monostate, FloatAccess, Vec3Access, ColorAccess> access;
    bool fixedStart = false;  // start given up front rather than read when the tween starts
    glm::vec4 start{0.0f};
    glm::vec4 end{0.0f};
    glm::vec4 punch{0.0f};
    float duration = 0.0f;
    float delay = 0.0f;  // counts down to 0 before the tween starts
    Ease ease = Ease::Linear;
    int loops = 1;  // cycles to play; -1 = endless
    LoopType loopType = LoopType::Restart;
    float jumpPower = 0.0f;
    int jumps = 1;
    int punchSegments = 2;
    float elasticity = 1.0f;
    const void* target = nullptr;
    TweenCallback onUpdate;
    TweenCallback onComplete;

    // Progress.
    bool started = false;
    float elapsed = 0.0f;     // within the current cycle
    int completedCycles = 0;  // endless tweens keep only its parity

    // Advances by dt and writes the new value, or reports that the last cycle has ended
    // (the final value is then left to WriteFinal).
    Step Advance(float dt);
    // Writes the value the tween rests at: the end, or the start after an even yoyo.
    void WriteFinal();

  private:
    void Begin();
    glm::vec4 ValueAt(float eased) const;
    void Write(glm::vec4 value) const;
};
