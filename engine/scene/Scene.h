#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/math/Random.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenManager.h"

// Owns the scene objects and runs one frame at a time:
//   physics catch-up (components' FixedUpdate, then systems' FixedStep) 0..n times,
//   input, systems' FrameStep, components' Update, routines, tweens, LateUpdate,
//   then deferred destruction.
class Scene {
  public:
    explicit Scene(std::uint64_t seed = Random::kDefaultSeed);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Deactivates at once; the object and its children are freed at the end of the frame.
    void Destroy(GameObject& object);
    // First active object with that name.
    GameObject* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

    void Frame(float dt);

    const Time& GetTime() const { return time_; }
    Log& GetLog() { return log_; }
    RoutineScheduler& Routines() { return routines_; }
    TweenManager& Tweens() { return tweens_; }
    // The scene's one random generator: same seed, inputs and content give the same run.
    Random& GetRandom() { return random_; }

    // Called once per frame between the physics catch-up and the frame ticks.
    void SetInputSampler(std::function<void()> sampler) { inputSampler_ = std::move(sampler); }

    // The scene's instance of a system, created on first use.
    template <class T>
    T& System() {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return *t;
        auto owned = std::make_unique<T>(*this);
        T& system = *owned;
        systems_.push_back(std::move(owned));
        return system;
    }
    template <class T>
    T* FindSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

  private:
    friend class Component;
    friend class GameObject;
    enum TickList { kFixed, kUpdate, kLate, kTickListCount };

    void Register(Component& c);
    void Unregister(Component& c);
    void RunPendingStarts();
    template <class Fn>
    void Tick(TickList list, Fn&& fn);
    void Compact(TickList list);
    void RunPhysicsCatchUp(double targetTime);
    void FlushDestroyed();
    // A component taken off its object lives on until the frame ends.
    void FreeAtFrameEnd(std::unique_ptr<Component> component);

    Time time_;
    Log log_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    RoutineScheduler routines_{time_};
    TweenManager tweens_;
    Random random_;
    std::function<void()> inputSampler_;
    std::vector<Component*> ticks_[kTickListCount];
    bool tickListDirty_[kTickListCount] = {};
    std::vector<Component*> pendingStarts_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<std::unique_ptr<Component>> removedComponents_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};
