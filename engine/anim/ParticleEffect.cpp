/*
 * Tracks on the game clock whether an effect is emitting, and registers it with the scene's
 * RenderWorld while enabled.
 */
#include "engine/anim/ParticleEffect.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

void ParticleEffect::Play() {
    // playing_ stays true after a one-shot runs out; asking IsPlaying lets it start again.
    if (IsPlaying()) return;
    playing_ = true;
    playStartTime_ = scene().GetTime().CurrentTime();
}

bool ParticleEffect::IsPlaying() const {
    if (!playing_) return false;
    return emission_.looping || scene().GetTime().CurrentTime() - playStartTime_ < emission_.duration;
}

void ParticleEffect::OnEnable() {
    scene().System<RenderWorld>().ParticleEffects().Add(*this);
}
void ParticleEffect::OnDisable() {
    scene().System<RenderWorld>().ParticleEffects().Remove(*this);
}
