/*
 * Turns changes of the enabled flag and of the object's activation into lifecycle callbacks.
 * SetEnabled, Attach and the game object all lead to RefreshLiveState, which compares the wanted
 * state with live_ and acts only on a difference. Routines are passed on to the scene's scheduler
 * with this component as owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

Transform& Component::transform() const {
    return gameObject_->transform();
}
Scene& Component::scene() const {
    return gameObject_->scene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshLiveState();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return scene().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (gameObject_) scene().Routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    scene().Routines().StopAllOf(this);
}

void Component::Attach(GameObject& owner) {
    gameObject_ = &owner;
    RefreshLiveState();
}

void Component::RefreshLiveState() {
    const bool objectActive = gameObject_->ActiveInHierarchy();
    if (objectActive && !awoken_) {
        // Set before the call, so a refresh caused by Awake itself does not run Awake again.
        awoken_ = true;
        Awake();
        // Awake may have deactivated the object or disabled us.
        if (!gameObject_->ActiveInHierarchy()) return;
    }
    const bool live = objectActive && enabled_;
    if (live == live_) return;
    // Updated before the callbacks: if OnEnable disables the component, the nested refresh sees it
    // as live and undoes the registration.
    live_ = live;
    Scene& s = scene();
    if (live) {
        s.Register(*this);
        OnEnable();
    } else {
        s.Unregister(*this);
        OnDisable();
    }
}
