#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/PoseLayer.h"
#include "engine/scene/Component.h"

// An animation controller of named states and triggers, authored in code. Play jumps to a
// state; SetTrigger arms a trigger that the next evaluation (in the late tick of the same
// frame) turns into the first matching transition, consuming it. A trigger whose transition
// leads to the state already playing is consumed without re-entering it; a trigger that no
// transition from the current state takes stays set until it is taken or reset.
//
// Unknown state and trigger names are not fatal: the call does nothing and the name is logged
// once per animator.
class Animator : public Component {
  public:
    Animator() : Component(Ticks::Late) {}

    // The first state added is the one playing from the start.
    void AddState(std::string name);
    // `trigger` leads to `toState` from `fromState`, or from any state when that is empty.
    // Transitions are tried in the order they were added. Unknown states are added.
    void AddTransition(std::string trigger, std::string toState, std::string fromState = {});
    // A state with a trigger of the same name leading to it from any state.
    void AddStateWithTrigger(std::string name);

    // Jumps to the state; playing it already keeps it playing (time in state runs on).
    void Play(std::string_view state);
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;
    // Set triggers in the order they were set.
    const std::vector<std::string>& SetTriggers() const { return setTriggers_; }

    bool HasState(std::string_view state) const;
    const std::string& CurrentState() const { return pose_.state; }
    float TimeInState() const { return pose_.timeInState; }
    const PoseLayer& Pose() const { return pose_; }

    // Takes the armed triggers, then advances the time in state.
    void LateUpdate() override;

  private:
    struct Transition {
        std::string trigger;
        std::string toState;
        std::string fromState;
    };

    bool HasTrigger(std::string_view trigger) const;
    void Enter(std::string_view state);
    void EvaluateTriggers();
    void LogUnknownOnce(std::string_view kind, std::string_view name);

    std::vector<std::string> states_;
    std::vector<Transition> transitions_;
    std::vector<std::string> setTriggers_;
    std::set<std::string, std::less<>> loggedUnknown_;
    PoseLayer pose_;
};
