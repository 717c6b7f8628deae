/*
 * Turns trigger and state names into list indices and plays one state at a time. The authoring
 * calls fill the state, trigger and transition lists, and those lists only grow, so an index once
 * handed out keeps its meaning. Setting a trigger merely records its index as armed; LateUpdate
 * later matches armed triggers against the transitions. Every change of state, by Play or by a
 * transition, goes through Enter, which keeps the state index and the pose in step.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

std::int32_t Animator::IndexOf(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? kNotFound : static_cast<std::int32_t>(found - names.begin());
}

std::int32_t Animator::Intern(std::vector<std::string>& names, std::string name) {
    const std::int32_t index = IndexOf(names, name);
    if (index != kNotFound) return index;
    names.push_back(std::move(name));
    return static_cast<std::int32_t>(names.size()) - 1;
}

void Animator::AddState(std::string name) {
    AddStateIndex(std::move(name));
}

std::int32_t Animator::AddStateIndex(std::string name) {
    // Room for every state's name, so that entering one allocates nothing.
    pose_.state.reserve(name.size());
    // The name is moved away here, so its size has to be read before this line.
    const std::int32_t index = Intern(states_, std::move(name));
    if (state_ == kNotFound) Enter(index);
    return index;
}

void Animator::AddTransition(std::string trigger, std::string toState, std::string fromState) {
    // The target is added before the source. On an animator with no states yet, a transition from
    // "Idle" to "Run" therefore starts it in "Run".
    const std::int32_t to = AddStateIndex(std::move(toState));
    const std::int32_t from = fromState.empty() ? kAnyState : AddStateIndex(std::move(fromState));
    transitions_.push_back({Intern(triggers_, std::move(trigger)), to, from});
}

void Animator::AddStateWithTrigger(const std::string& name) {
    AddTransition(name, name);
}

void Animator::Play(std::string_view state) {
    const std::int32_t index = IndexOf(states_, state);
    if (index == kNotFound) {
        LogUnknownOnce("state", state);
        return;
    }
    if (index != state_) Enter(index);
}

void Animator::SetTrigger(std::string_view trigger) {
    const TriggerId id = FindTrigger(trigger);
    if (!id.IsValid()) {
        LogUnknownOnce("trigger", trigger);
        return;
    }
    SetTrigger(id);
}

void Animator::ResetTrigger(std::string_view trigger) {
    ResetTrigger(FindTrigger(trigger));
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    const TriggerId id = FindTrigger(trigger);
    return id.IsValid() && IsArmed(id.index);
}

Animator::TriggerId Animator::FindTrigger(std::string_view trigger) const {
    // kNotFound is -1, the very index TriggerId treats as invalid, so a failed lookup needs no
    // translation.
    return {IndexOf(triggers_, trigger)};
}

void Animator::SetTrigger(TriggerId trigger) {
    // A trigger is armed at most once and keeps its first place in the order, so a single Disarm
    // clears it.
    if (trigger.IsValid() && !IsArmed(trigger.index)) armed_.push_back(trigger.index);
}

void Animator::ResetTrigger(TriggerId trigger) {
    if (trigger.IsValid()) Disarm(trigger.index);
}

std::vector<std::string> Animator::SetTriggers() const {
    std::vector<std::string> names;
    names.reserve(armed_.size());
    for (const std::int32_t trigger : armed_) names.push_back(triggers_[static_cast<std::size_t>(trigger)]);
    return names;
}

bool Animator::HasState(std::string_view state) const {
    return IndexOf(states_, state) != kNotFound;
}

bool Animator::IsArmed(std::int32_t trigger) const {
    return std::find(armed_.begin(), armed_.end(), trigger) != armed_.end();
}

void Animator::Disarm(std::int32_t trigger) {
    const auto found = std::find(armed_.begin(), armed_.end(), trigger);
    if (found != armed_.end()) armed_.erase(found);
}

void Animator::LateUpdate() {
    // Most animators wait in a state with nothing armed.
    if (!armed_.empty()) EvaluateTriggers();
    // Added after the triggers are taken, so a state entered this frame already shows one frame's
    // time.
    pose_.timeInState += scene().GetTime().FrameDeltaTime();
}

void Animator::EvaluateTriggers() {
    // The order of the transitions decides, not the order of arming. With Hit added before Run and
    // both armed, Hit is taken first even if Run was set earlier.
    for (const Transition& t : transitions_) {
        if (t.fromState != kAnyState && t.fromState != state_) continue;
        if (!IsArmed(t.trigger)) continue;
        Disarm(t.trigger);
        if (t.toState == state_) continue;
        Enter(t.toState);
        return;  // one transition per frame; later triggers wait for the next evaluation
    }
}

void Animator::Enter(std::int32_t state) {
    state_ = state;
    // In place, keeping the name's buffer: a character may change pose at every step.
    pose_.state.assign(states_[static_cast<std::size_t>(state)]);
    pose_.timeInState = 0.0f;
}

void Animator::LogUnknownOnce(std::string_view kind, std::string_view name) {
    // The kind is part of the key, so a state and a trigger sharing an unknown name are each
    // logged once.
    if (!loggedUnknown_.emplace(std::string(kind) + ":" + std::string(name)).second) return;
    scene().GetLog().Write("Animator on \"" + gameObject().Name() + "\": no " + std::string(kind) +
                           " named \"" + std::string(name) + "\"");
}
