#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/math/Random.h"

class ParticleEffect;
struct ParticleEmission;

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
};

// The particles of one effect, simulated for drawing only: the game's state is the effect's
// switch, so this uses its own random numbers and never touches the scene's.
class ParticleSimulation {
  public:
    explicit ParticleSimulation(std::uint64_t seed) : random_(seed) {}

    // Emits from the origin while the effect plays (at its rate, around the rotation's up axis
    // within its spread), moves and ages the particles, and lets old ones go. A new clear
    // count on the effect drops every particle first.
    void Advance(const ParticleEffect& effect, glm::vec3 origin, glm::quat rotation, float dt);
    const std::vector<Particle>& Particles() const { return particles_; }

    // Colour and size of a particle, blended from start to end over its life.
    static glm::vec4 ColorAt(const ParticleEmission& emission, float age);
    static float SizeAt(const ParticleEmission& emission, float age);

  private:
    glm::vec3 Direction(const ParticleEmission& emission, glm::quat rotation);

    Random random_;
    std::vector<Particle> particles_;
    float owed_ = 0.0f;  // fractions of a particle carried to the next frame
    std::uint32_t clearCount_ = 0;
};
