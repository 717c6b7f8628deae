/*
 * Here a particle effect's playing state is followed against scene time. A looping effect runs
 * until it is stopped, while a one-shot ends by itself once its duration has passed since the Play
 * call.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/Scene.h"

namespace {

TEST(ParticleEffectTest, LoopingEffectPlaysUntilStopped) {
    Scene scene;
    auto& smoke = scene.CreateObject("Smoke").AddComponent<ParticleEffect>();
    EXPECT_FALSE(smoke.IsPlaying());
    smoke.Play();
    // Two seconds of frames with no Stop call.
    for (int i = 0; i < 120; ++i) scene.Frame(1.0f / 60.0f);
    EXPECT_TRUE(smoke.IsPlaying());
    smoke.Stop();
    EXPECT_FALSE(smoke.IsPlaying());
    smoke.Clear();
    EXPECT_EQ(smoke.ClearCount(), 1u);
}

TEST(ParticleEffectTest, OneShotEffectEndsAfterItsDuration) {
    Scene scene;
    ParticleEmission burst;
    burst.looping = false;
    burst.duration = 0.5f;
    auto& effect = scene.CreateObject("Burst").AddComponent<ParticleEffect>(burst);
    // Time moves on before Play, so the start time must come from the scene clock and not be zero.
    scene.Frame(0.25f);
    effect.Play();
    EXPECT_FLOAT_EQ(effect.PlayStartTime(), 0.25f);
    // Started at 0.25 s with a duration of 0.5 s, the effect still plays at 0.5 s and is over at
    // 0.75 s.
    scene.Frame(0.25f);
    EXPECT_TRUE(effect.IsPlaying());
    scene.Frame(0.25f);
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();  // a finished one-shot starts over
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_FLOAT_EQ(effect.PlayStartTime(), 0.75f);
}

}  // namespace
