/*
 * Steps a particle simulation with a fixed seed beside a scene and checks emission, spread,
 * lifetime, clearing and blending. The effect component holds the play state, and the simulation
 * sees it only when Advance is called with that effect. A last test checks that the scene's
 * RenderWorld lists active effects.
 */
#include "engine/render/ParticleSimulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/ParticleEffect.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace {

class ParticleSimulationTest : public ::testing::Test {
  protected:
    ParticleEmission Emission() {
        ParticleEmission e;
        e.rate = 10.0f;
        e.lifetime = 2.0f;
        e.startSpeed = 1.0f;
        e.spreadAngle = 20.0f;
        return e;
    }
    // Steps the scene and the simulation together in tenths of a second.
    void Run(float seconds) {
        // Rounded, since cutting off an inexact product could lose a step.
        for (long i = 0; i < std::lround(seconds * 10.0f); ++i) {
            scene.Frame(0.1f);
            simulation.Advance(effect, {0, 1, 0}, glm::quat(1, 0, 0, 0), 0.1f);
        }
    }

    Scene scene;
    // Must stay below scene: members are initialised in declaration order, and this one is created
    // inside it.
    ParticleEffect& effect = scene.CreateObject("Smoke").AddComponent<ParticleEffect>(Emission());
    ParticleSimulation simulation{7};
};

TEST_F(ParticleSimulationTest, EmitsAtItsRateWithinTheSpreadAndLetsParticlesLiveOutAfterStop) {
    effect.Play();
    Run(1.0f);
    EXPECT_NEAR(static_cast<int>(simulation.Particles().size()), 10, 1);
    for (const Particle& p : simulation.Particles()) {
        const float cosine = glm::dot(glm::normalize(p.velocity), glm::vec3(0, 1, 0));
        EXPECT_GE(cosine, std::cos(glm::radians(20.0f)) - 1e-5f);
        // The emitter sits at y = 1 and the spread is 20 degrees around up, so nothing may sink
        // below it.
        EXPECT_GT(p.position.y, 1.0f - 1e-5f);
    }
    effect.Stop();
    Run(1.0f);
    EXPECT_FALSE(simulation.Particles().empty());  // the later ones are still alive
    // Now 2.5 s after the stop, past the 2 s lifetime of even the last particle.
    Run(1.5f);
    EXPECT_TRUE(simulation.Particles().empty());
}

TEST_F(ParticleSimulationTest, ClearDropsTheParticlesAndALongFrameEmitsNoBurst) {
    effect.Play();
    Run(0.5f);
    effect.Clear();
    // A step of zero length lets the simulation notice the clear without emitting anything new.
    simulation.Advance(effect, {0, 0, 0}, glm::quat(1, 0, 0, 0), 0.0f);
    EXPECT_TRUE(simulation.Particles().empty());
    simulation.Advance(effect, {0, 0, 0}, glm::quat(1, 0, 0, 0), 60.0f);
    // Rate 10 times lifetime 2 gives 20, plus one for rounding, where 60 s of emission would give
    // 600.
    EXPECT_LE(simulation.Particles().size(), 21u);  // at most one lifetime's worth
}

TEST_F(ParticleSimulationTest, BlendsColourAndSizeOverALife) {
    ParticleEmission e = Emission();
    e.startSize = 1.0f;
    e.endSize = 3.0f;
    // Age 1 of a lifetime of 2 is halfway, so the size is 1 + (3 - 1) * 0.5 = 2.
    EXPECT_FLOAT_EQ(ParticleSimulation::SizeAt(e, 1.0f), 2.0f);
    EXPECT_FLOAT_EQ(ParticleSimulation::ColorAt(e, 2.0f).a, 0.0f);
    EXPECT_FLOAT_EQ(ParticleSimulation::ColorAt(e, 0.0f).a, 1.0f);
}

TEST(ParticleEffectRegistryTest, LiveEffectsAreListedForTheRenderer) {
    Scene scene;
    GameObject& object = scene.CreateObject("Exhaust");
    ParticleEffect& effect = object.AddComponent<ParticleEffect>();
    // Held by reference, so the check after SetActive(false) sees the current list.
    const auto& live = scene.System<RenderWorld>().ParticleEffects().Items();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live.front(), &effect);
    object.SetActive(false);
    EXPECT_TRUE(live.empty());
}

}  // namespace
