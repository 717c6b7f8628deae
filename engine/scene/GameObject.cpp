/*
 * Keeps an object's components and activation in step with its own flag, its parent and its
 * destruction. SetActive, a change of parent and MarkDestroyed all lead to
 * RefreshHierarchyActivation, which updates components first and then children. Adding or removing
 * a component also adjusts the handler counts that HandlesTrigger relies on.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshHierarchyActivation();
}

namespace {
constexpr TriggerEvents kTriggerEvents[3] = {TriggerEvents::Enter, TriggerEvents::Stay, TriggerEvents::Exit};
}

void GameObject::AdoptComponent(std::unique_ptr<Component> component, TriggerEvents handled) {
    Component& c = *component;
    c.triggerEvents_ = handled;
    CountTriggerHandlers(handled, 1);
    components_.push_back(std::move(component));
    // Attached last, so the component is already in the list and counted if attaching runs its
    // callbacks.
    c.Attach(*this);
}

void GameObject::RemoveComponent(Component& component) {
    const auto it = std::find_if(components_.begin(), components_.end(),
                                 [&component](const auto& owned) { return owned.get() == &component; });
    if (it == components_.end())
        throw std::logic_error("RemoveComponent: the component is not on '" + name_ + "'");
    std::unique_ptr<Component> removed = std::move(*it);
    // Off the list before its callbacks run, so they no longer find it through GetComponent.
    components_.erase(it);
    CountTriggerHandlers(removed->triggerEvents_, -1);
    removed->StopAllRoutines();
    removed->SetEnabled(false);
    removed->OnDestroy();
    scene_->FreeAtFrameEnd(std::move(removed));
}

// Counts are kept because handlers can overlap: with two Enter handlers, removing one leaves 1 and
// the flag stays set.
void GameObject::CountTriggerHandlers(TriggerEvents handled, int change) {
    handledTriggers_ = TriggerEvents::None;
    for (int i = 0; i < 3; ++i) {
        if (HasEvent(handled, kTriggerEvents[i])) triggerHandlers_[i] += change;
        if (triggerHandlers_[i] > 0) handledTriggers_ = handledTriggers_ | kTriggerEvents[i];
    }
}

void GameObject::OnParentChanged() {
    RefreshHierarchyActivation();
}

void GameObject::RefreshHierarchyActivation() {
    const Transform* parent = transform_.Parent();
    const bool active = activeSelf_ && !destroyed_ && (!parent || parent->gameObject().activeInHierarchy_);
    // An unchanged object ends the walk, so a child switched off itself shields its subtree when
    // the parent toggles.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // Index loops: a callback may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!active) c.StopAllRoutines();
        c.RefreshLiveState();
    }
    for (std::size_t i = 0; i < transform_.Children().size(); ++i)
        transform_.Children()[i]->gameObject().RefreshHierarchyActivation();
}

void GameObject::MarkDestroyed() {
    if (destroyed_) return;
    // Set before the refresh, which reads it to turn the subtree off; the children's own refresh
    // then finds nothing to change.
    destroyed_ = true;
    RefreshHierarchyActivation();
    for (Transform* child : transform_.Children()) child->gameObject().MarkDestroyed();
}
