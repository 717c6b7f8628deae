#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

// How an effect emits, as plain values for the renderer's particle simulation.
struct ParticleEmission {
    float rate = 12.0f;       // particles per second
    float lifetime = 1.0f;    // seconds
    float startSpeed = 1.5f;  // world units per second
    float startSize = 0.3f;   // world units
    float endSize = 0.8f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float spreadAngle = 25.0f;  // degrees around the object's up axis
    glm::vec3 gravity{0.0f};
    bool looping = true;
    float duration = 1.0f;  // emission time of a non-looping effect, seconds
};

// A particle effect's switch and parameters. Headless there are no particles, only this
// state; the windowed renderer emits from the object's position while IsPlaying(). It finds
// the effect through the scene's RenderWorld while the effect is enabled on an active object.
class ParticleEffect : public Component {
  public:
    explicit ParticleEffect(const ParticleEmission& emission = {}) : emission_(emission) {}

    const ParticleEmission& Emission() const { return emission_; }
    void SetEmission(const ParticleEmission& emission) { emission_ = emission; }

    // Starts emitting; an effect already playing keeps playing.
    void Play();
    // Stops emitting; particles already out live their lifetime.
    void Stop() { playing_ = false; }
    // Removes the particles already out (the renderer drops them when the count changes).
    void Clear() { ++clearCount_; }
    // Playing and, unless looping, within its duration.
    bool IsPlaying() const;
    // Game time at which the current emission started.
    float PlayStartTime() const { return playStartTime_; }
    std::uint32_t ClearCount() const { return clearCount_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    ParticleEmission emission_;
    bool playing_ = false;
    float playStartTime_ = 0.0f;
    std::uint32_t clearCount_ = 0;
};
