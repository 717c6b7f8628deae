/*
 * Moves an effect's particles on by one frame and works out their direction, colour and size.
 * Advance clears if asked, moves and ages what exists, removes the expired and only then emits, so
 * new particles end the frame at the origin with age 0.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/anim/ParticleEffect.h"

namespace {
float LifeShare(const ParticleEmission& emission, float age) {
    // A lifetime of zero or less counts as fully aged, which avoids dividing by zero.
    return emission.lifetime > 0.0f ? std::clamp(age / emission.lifetime, 0.0f, 1.0f) : 1.0f;
}
}  // namespace

glm::vec4 ParticleSimulation::ColorAt(const ParticleEmission& emission, float age) {
    return glm::mix(emission.startColor, emission.endColor, LifeShare(emission, age));
}

float ParticleSimulation::SizeAt(const ParticleEmission& emission, float age) {
    return glm::mix(emission.startSize, emission.endSize, LifeShare(emission, age));
}

glm::vec3 ParticleSimulation::Direction(const ParticleEmission& emission, glm::quat rotation) {
    // Uniform over the cone's cap: the cosine of the tilt is uniform between cos(spread) and 1.
    const float cosSpread = std::cos(glm::radians(std::clamp(emission.spreadAngle, 0.0f, 180.0f)));
    // A spread of 0 leaves only 1, straight along the up axis; 180 reaches down to -1, the full
    // sphere.
    const float cosTilt = random_.Range(cosSpread, 1.0f);
    // Rounding could take the difference just below 0, where sqrt gives NaN.
    const float sinTilt = std::sqrt(std::max(0.0f, 1.0f - cosTilt * cosTilt));
    const float turn = random_.Range(0.0f, glm::two_pi<float>());
    return rotation * glm::vec3(sinTilt * std::cos(turn), cosTilt, sinTilt * std::sin(turn));
}

void ParticleSimulation::Advance(const ParticleEffect& effect, glm::vec3 origin, glm::quat rotation,
                                 float dt) {
    const ParticleEmission& emission = effect.Emission();
    if (effect.ClearCount() != clearCount_) {
        clearCount_ = effect.ClearCount();
        particles_.clear();
        owed_ = 0.0f;
    }
    for (Particle& p : particles_) {
        p.velocity += emission.gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= emission.lifetime; });
    if (!effect.IsPlaying()) {
        // Particles already out live on while the effect is stopped, but no fraction waits for the
        // next start.
        owed_ = 0.0f;
        return;
    }
    owed_ += std::max(emission.rate, 0.0f) * dt;
    // A stall must not dump a burst: a frame never emits more than one lifetime's worth.
    owed_ = std::min(owed_, std::max(emission.rate, 0.0f) * emission.lifetime + 1.0f);
    // A rate of 10 and a dt of 0.25 owe 2.5: two are emitted and 0.5 is carried over.
    for (; owed_ >= 1.0f; owed_ -= 1.0f)
        particles_.push_back({origin, Direction(emission, rotation) * emission.startSpeed, 0.0f});
}
