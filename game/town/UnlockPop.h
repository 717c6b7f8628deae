#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

class ClipPlayer;
class GameObject;
class ParticleEffect;

// The moment a bought site opens for use: a quick scale punch of its look, a burst of confetti
// and the "unlock" sound, so the purchase lands with a bang rather than a silent swap of looks.
class UnlockPop : public Component {
  public:
    static constexpr const char* PunchClip = "UnlockPop";
    static constexpr float PunchDuration = 0.35f;
    static constexpr float PunchPeak = 1.25f;

    void Play();

    // Set by AddUnlockPop. No punch where the look that would punch has just gone (an area's
    // padlock).
    ClipPlayer* punch = nullptr;
    ParticleEffect* burst = nullptr;
};

// Puts the pop on `site`: the punch as a clip of `punch` (if any) and the burst on a child of
// `site` at the world point `burstPoint`.
UnlockPop& AddUnlockPop(GameObject& site, ClipPlayer* punch, glm::vec3 burstPoint);
