#pragma once
#include <cstdint>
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
// Names are looked up when they are set; the late tick works on numbers. A controller that
// sets the same trigger every frame can look it up once (FindTrigger) and set it by id.
//
// Unknown state and trigger names are not fatal: the call does nothing and the name is logged
// once per animator.
class Animator : public Component {
  public:
    // A trigger of one animator, found by name; ids stay valid as states and transitions are
    // added. The default one names no trigger.
    struct TriggerId {
        std::int32_t index = -1;
        bool IsValid() const { return index >= 0; }
    };

    Animator() : Component(Ticks::Late) {}

    // The first state added is the one playing from the start.
    void AddState(std::string name);
    // `trigger` leads to `toState` from `fromState`, or from any state when that is empty.
    // Transitions are tried in the order they were added. Unknown states are added.
    void AddTransition(std::string trigger, std::string toState, std::string fromState = {});
    // A state with a trigger of the same name leading to it from any state.
    void AddStateWithTrigger(const std::string& name);

    // Jumps to the state; playing it already keeps it playing (time in state runs on).
    void Play(std::string_view state);
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;
    // Invalid when no transition takes a trigger of that name; nothing is logged.
    TriggerId FindTrigger(std::string_view trigger) const;
    // The same as by name; an invalid id does nothing.
    void SetTrigger(TriggerId trigger);
    void ResetTrigger(TriggerId trigger);
    // Set triggers in the order they were set.
    std::vector<std::string> SetTriggers() const;

    bool HasState(std::string_view state) const;
    const std::string& CurrentState() const { return pose_.state; }
    float TimeInState() const { return pose_.timeInState; }
    const PoseLayer& Pose() const { return pose_; }

    // Takes the armed triggers, then advances the time in state.
    void LateUpdate() override;

  private:
    struct Transition {
        std::int32_t trigger;
        std::int32_t toState;
        std::int32_t fromState;  // kAnyState from any
    };
    static constexpr std::int32_t kAnyState = -1;
    static constexpr std::int32_t kNotFound = -1;

    // Index of the name in the list, or kNotFound.
    static std::int32_t IndexOf(const std::vector<std::string>& names, std::string_view name);
    // Index of the name, added at the end when new.
    static std::int32_t Intern(std::vector<std::string>& names, std::string name);
    std::int32_t AddStateIndex(std::string name);
    bool IsArmed(std::int32_t trigger) const;
    void Disarm(std::int32_t trigger);
    void Enter(std::int32_t state);
    void EvaluateTriggers();
    void LogUnknownOnce(std::string_view kind, std::string_view name);

    std::vector<std::string> states_;
    std::vector<std::string> triggers_;
    std::vector<Transition> transitions_;
    std::vector<std::int32_t> armed_;  // in the order they were set
    std::int32_t state_ = kNotFound;   // index of the playing state
    std::set<std::string, std::less<>> loggedUnknown_;
    PoseLayer pose_;
};
