#pragma once
#include <cstdint>

// Clocks of one scene. Game time is kept in double so hours of play keep step-exact
// physics catch-up; the game reads it as float like every other game value.
class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;

    float CurrentTime() const { return static_cast<float>(time_); }
    double PreciseTime() const { return time_; }
    // Inside physics ticks this is the physics step, elsewhere the frame time.
    float DeltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float FrameDeltaTime() const { return deltaTime_; }
    float FixedDeltaTime() const { return kFixedDeltaTime; }
    std::uint64_t FrameCount() const { return frameCount_; }
    bool InFixedStep() const { return inFixedStep_; }

  private:
    friend class Scene;
    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    std::uint64_t frameCount_ = 0;
    std::uint64_t fixedSteps_ = 0;
    bool inFixedStep_ = false;
};
