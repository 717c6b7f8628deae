/*
 * Builds and fires the effect for a site that has just opened. AddUnlockPop prepares the scale
 * clip and the particle child once, and Play then starts both with the sound, so Play needs that
 * setup to have run.
 */
#include "game/town/UnlockPop.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/audio/FeedbackClips.h"

namespace {

// A short fountain of gold flakes that falls back and fades.
ParticleEmission Confetti() {
    ParticleEmission confetti;
    // 220 a second for 0.15 s gives about 33 flakes, the last of them gone roughly 1.15 s after
    // the start.
    confetti.rate = 220.0f;
    confetti.duration = 0.15f;
    confetti.looping = false;
    confetti.lifetime = 1.0f;
    confetti.startSpeed = 9.0f;
    confetti.startSize = 0.55f;
    confetti.endSize = 0.25f;
    confetti.startColor = {1.0f, 0.86f, 0.25f, 1.0f};
    confetti.endColor = {1.0f, 0.45f, 0.55f, 0.0f};
    confetti.spreadAngle = 55.0f;
    confetti.gravity = {0.0f, -14.0f, 0.0f};
    return confetti;
}

}  // namespace

void UnlockPop::Play() {
    if (punch) punch->Play(PunchClip);
    burst->Play();
    PlayFeedback(FeedbackSound::Unlock);
}

UnlockPop& AddUnlockPop(GameObject& site, ClipPlayer* punch, glm::vec3 burstPoint) {
    UnlockPop& pop = site.AddComponent<UnlockPop>();
    // Registered under the same name that Play asks for; the two must stay in step.
    if (punch) punch->AddScalePulse(UnlockPop::PunchClip, UnlockPop::PunchDuration, UnlockPop::PunchPeak);
    pop.punch = punch;
    GameObject& burst = site.scene().CreateObject("UnlockBurst", &site.transform());
    burst.transform().SetPosition(burstPoint);
    pop.burst = &burst.AddComponent<ParticleEffect>(Confetti());
    return pop;
}
