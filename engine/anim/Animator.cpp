#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void Animator::AddState(std::string name) {
    if (HasState(name)) return;
    if (states_.empty()) pose_ = {name, 0.0f};
    // Room for every state's name, so that entering one allocates nothing.
    pose_.state.reserve(name.size());
    states_.push_back(std::move(name));
}

void Animator::AddTransition(std::string trigger, std::string toState, std::string fromState) {
    AddState(toState);
    if (!fromState.empty()) AddState(fromState);
    transitions_.push_back({std::move(trigger), std::move(toState), std::move(fromState)});
}

void Animator::AddStateWithTrigger(std::string name) {
    AddTransition(name, name);
}

void Animator::Play(std::string_view state) {
    if (!HasState(state)) {
        LogUnknownOnce("state", state);
        return;
    }
    if (pose_.state != state) Enter(state);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!HasTrigger(trigger)) {
        LogUnknownOnce("trigger", trigger);
        return;
    }
    if (!IsTriggerSet(trigger)) setTriggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase_if(setTriggers_, [trigger](const std::string& t) { return t == trigger; });
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::find(setTriggers_.begin(), setTriggers_.end(), trigger) != setTriggers_.end();
}

bool Animator::HasState(std::string_view state) const {
    return std::find(states_.begin(), states_.end(), state) != states_.end();
}

bool Animator::HasTrigger(std::string_view trigger) const {
    return std::any_of(transitions_.begin(), transitions_.end(),
                       [trigger](const Transition& t) { return t.trigger == trigger; });
}

void Animator::LateUpdate() {
    EvaluateTriggers();
    pose_.timeInState += scene().GetTime().FrameDeltaTime();
}

void Animator::EvaluateTriggers() {
    // Most animators wait in a state with nothing armed.
    if (setTriggers_.empty()) return;
    for (const Transition& t : transitions_) {
        if (!t.fromState.empty() && t.fromState != pose_.state) continue;
        if (!IsTriggerSet(t.trigger)) continue;
        ResetTrigger(t.trigger);
        if (t.toState == pose_.state) continue;
        Enter(t.toState);
        return;  // one transition per frame; later triggers wait for the next evaluation
    }
}

void Animator::Enter(std::string_view state) {
    // In place, keeping the name's buffer: a guest changes pose at every step of its visit.
    pose_.state.assign(state);
    pose_.timeInState = 0.0f;
}

void Animator::LogUnknownOnce(std::string_view kind, std::string_view name) {
    if (!loggedUnknown_.emplace(std::string(kind) + ":" + std::string(name)).second) return;
    scene().GetLog().Write("Animator on \"" + gameObject().Name() + "\": no " + std::string(kind) +
                           " named \"" + std::string(name) + "\"");
}
