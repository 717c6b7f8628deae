/*
 * Owns the objects of a scene and runs its frame in a fixed order: pending starts, physics steps,
 * input, systems, updates, routines, tweens, late updates and finally the freeing of what was
 * destroyed. Live components sit in one list per tick and remember their positions, so leaving a
 * list only blanks an entry. Destroyed objects go inactive at once but keep their memory until the
 * end of the frame, so code still running on them has a valid object.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

Scene::Scene(std::uint64_t seed) : random_(seed) {}

Scene::~Scene() {
    // Components say goodbye while every system still exists.
    for (auto& object : objects_)
        if (!object->transform().Parent()) object->MarkDestroyed();
    // A second pass, so the whole scene is switched off before the first of these calls.
    // Components that never awoke get OnDestroy as well.
    for (auto& object : objects_)
        for (auto& c : object->components_) c->OnDestroy();
    routines_.StopAll();
    removedComponents_.clear();
    objects_.clear();
    systems_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

// Marking covers the descendants too, so a later Destroy of a child returns early and only the
// root is queued.
void Scene::Destroy(GameObject& object) {
    if (object.IsDestroyed()) return;
    object.MarkDestroyed();
    destroyQueue_.push_back(&object);
}

// Searches in creation order and returns the first active match, so duplicate names yield the
// oldest active object.
GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : objects_)
        if (object->ActiveInHierarchy() && object->Name() == name) return object.get();
    return nullptr;
}

void Scene::Frame(float dt) {
    time_.deltaTime_ = dt;
    // Counted before anything runs, so a wait begun anywhere in this frame carries its number and
    // cannot end in it.
    ++time_.frameCount_;
    RunPendingStarts();
    RunPhysicsCatchUp(time_.time_ + dt);
    time_.time_ += dt;
    if (inputSampler_) inputSampler_();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FrameStep(dt);
    // Runs again for components that physics, input or systems brought in, so they are started
    // before Update.
    RunPendingStarts();
    Tick(kUpdate, [](Component& c) { c.Update(); });
    routines_.ResumeDue();
    tweens_.Advance(dt);
    Tick(kLate, [](Component& c) { c.LateUpdate(); });
    FlushDestroyed();
}

void Scene::RunPhysicsCatchUp(double targetTime) {
    // Count whole steps so hours of play never drift from the fixed grid.
    const auto due = static_cast<std::uint64_t>(std::floor(targetTime / Time::kFixedDeltaTime + 1e-6));
    // Runs each missing step, however many a long frame needs. With a target of 2.5 steps and one
    // step done, due is 2 and one more runs; the 1e-6 lets 2.9999999 count as 3.
    while (time_.fixedSteps_ < due) {
        time_.inFixedStep_ = true;
        Tick(kFixed, [](Component& c) { c.FixedUpdate(); });
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(Time::kFixedDeltaTime);
        time_.inFixedStep_ = false;
        ++time_.fixedSteps_;
    }
}

void Scene::Register(Component& c) {
    static constexpr Ticks kListTicks[kTickListCount] = {Ticks::Fixed, Ticks::Update, Ticks::Late};
    for (int list = 0; list < kTickListCount; ++list) {
        if (!HasTick(c.ticks_, kListTicks[list])) continue;
        c.tickSlots_[list] = static_cast<int>(ticks_[list].size());
        ticks_[list].push_back(&c);
    }
    if (!c.started_) {
        c.startSlot_ = static_cast<int>(pendingStarts_.size());
        pendingStarts_.push_back(&c);
    }
}

void Scene::Unregister(Component& c) {
    for (int list = 0; list < kTickListCount; ++list) {
        int& slot = c.tickSlots_[list];
        if (slot < 0) continue;
        // Blanked rather than erased, because a Tick may be walking this list and erasing would
        // shift the entries after it.
        ticks_[list][static_cast<std::size_t>(slot)] = nullptr;
        tickListDirty_[list] = true;
        slot = -1;
    }
    // Only the slot is cleared: thousands of pooled components go in and out before the first
    // frame, and a component freed afterwards must not be left in the list.
    if (c.startSlot_ >= 0) {
        pendingStarts_[static_cast<std::size_t>(c.startSlot_)] = nullptr;
        c.startSlot_ = -1;
    }
}

void Scene::RunPendingStarts() {
    // Start may enable further components; those join the list and start in this pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        if (!c) continue;
        // Both fields are set before Start, so a component that disables and enables itself there
        // is not queued a second time.
        c->startSlot_ = -1;
        c->started_ = true;
        c->Start();
    }
    pendingStarts_.clear();
}

template <class Fn>
void Scene::Tick(TickList list, Fn&& fn) {
    // Components enabled during the pass wait for the next one; disabled ones leave a hole.
    const std::size_t count = ticks_[list].size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = ticks_[list][i]) fn(*c);
    // Waits for the loop to end, because compacting moves entries and rewrites their positions.
    if (tickListDirty_[list]) Compact(list);
}

// Closes the holes in place and keeps the order: A, null, B becomes A, B, and the position stored
// in B drops from 2 to 1.
void Scene::Compact(TickList list) {
    auto& entries = ticks_[list];
    std::size_t kept = 0;
    for (Component* c : entries) {
        if (!c) continue;
        c->tickSlots_[list] = static_cast<int>(kept);
        entries[kept++] = c;
    }
    entries.resize(kept);
    tickListDirty_[list] = false;
}

void Scene::FreeAtFrameEnd(std::unique_ptr<Component> component) {
    removedComponents_.push_back(std::move(component));
}

void Scene::FlushDestroyed() {
    removedComponents_.clear();
    if (destroyQueue_.empty()) return;
    std::vector<GameObject*> doomed;
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        GameObject* root = destroyQueue_[i];
        std::vector<Transform*> stack{&root->transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            doomed.push_back(&t->gameObject());
            for (Transform* child : t->Children()) stack.push_back(child);
        }
        // Detaching keeps a subtree from being collected twice: when a child and then its parent
        // were destroyed, the child is gone from the parent before that one is walked.
        root->transform().SetParent(nullptr, false);
    }
    // Emptied before the callbacks, so an object destroyed from OnDestroy stays queued for the
    // next flush.
    destroyQueue_.clear();
    for (GameObject* object : doomed) {
        for (auto& c : object->components_) c->OnDestroy();
        // Transform tweens hold the transform; they must not outlive it.
        tweens_.Kill(&object->transform());
    }
    // Memory goes only after the loop above, so each OnDestroy can still reach the other doomed
    // objects.
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) {
        return std::find(doomed.begin(), doomed.end(), o.get()) != doomed.end();
    });
}
