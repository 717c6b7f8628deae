#pragma once
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"

class PlayerController;
struct MotorcycleProperties;

// Switches the rider's animation between the active motorcycle's idle and riding states
// ("Vespa Idle" / "Riding Vespa" and so on) as the movement starts and stops.
class PlayerAnimatorController : public Component {
  public:
    static constexpr float kPlayDelay = 0.1f;

    PlayerAnimatorController() : Component(Ticks::Update) {}

    // Names the two triggers after the motorcycle (and finds them in the animator, for the
    // every-frame switch) and sets the idle one.
    void Initialize(PlayerController* playerController, const MotorcycleProperties& motorcycleProperties);
    void Play(std::string_view key);
    // Sets the trigger a tenth of a second later.
    Routine PlayDelayed(std::string key);

    void Update() override;

    std::string idle;
    std::string riding;
    PlayerController* controller = nullptr;
    Animator* animator = nullptr;  // the rider model's, set in the scene

  private:
    // By the id found in Initialize; by name when the animator had no such trigger then.
    void Set(Animator::TriggerId id, const std::string& name);
    void Reset(Animator::TriggerId id, const std::string& name);

    Animator::TriggerId idleId_;
    Animator::TriggerId ridingId_;
};
