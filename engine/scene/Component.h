#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/routine/Routine.h"

class GameObject;
class Transform;
class Scene;
class Collider;

// Which ticks a component takes part in. Most of a scene is static, so a component pays
// for a tick only when it asks for it.
enum class Ticks : std::uint8_t { None = 0, Fixed = 1, Update = 2, Late = 4 };
constexpr Ticks operator|(Ticks a, Ticks b) {
    return static_cast<Ticks>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasTick(Ticks set, Ticks t) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(t)) != 0;
}

// Which trigger events a component handles: each kind is delivered only to its handlers.
enum class TriggerEvents : std::uint8_t { None = 0, Enter = 1, Stay = 2, Exit = 4 };
constexpr TriggerEvents operator|(TriggerEvents a, TriggerEvents b) {
    return static_cast<TriggerEvents>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr TriggerEvents kAllTriggerEvents = TriggerEvents::Enter | TriggerEvents::Stay | TriggerEvents::Exit;
// Whether the set holds any of the events.
constexpr bool HasEvent(TriggerEvents set, TriggerEvents events) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(events)) != 0;
}

// Base of every behaviour on a scene object. Lifecycle: Awake once the object is first
// active, OnEnable/OnDisable as activation changes, Start before the first tick, the ticks
// it asked for, OnDestroy when its object is destroyed.
class Component {
  public:
    explicit Component(Ticks ticks = Ticks::None) : ticks_(ticks) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    // Stops the routine and clears the handle; a cleared or finished handle is ignored.
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // The trigger events it overrides a handler for; set once, by GameObject::AddComponent.
    TriggerEvents HandledTriggerEvents() const { return triggerEvents_; }

  private:
    friend class GameObject;
    friend class Scene;

    void Attach(GameObject& owner);
    // Called when the object's hierarchy activation or the enabled flag changes.
    void RefreshLiveState();

    GameObject* gameObject_ = nullptr;
    Ticks ticks_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable was called and OnDisable not yet
    TriggerEvents triggerEvents_ = TriggerEvents::None;
    int tickSlots_[3] = {-1, -1, -1};  // positions in the scene's fixed/update/late lists
    int startSlot_ = -1;               // position in the scene's list waiting for Start
};

// The trigger handlers T overrides: the address of an inherited handler still has the base
// class's member type.
template <class T>
constexpr TriggerEvents TriggerHandlersOf() {
    using Handler = void (Component::*)(Collider&);
    TriggerEvents handled = TriggerEvents::None;
    if (!std::is_same_v<decltype(&T::OnTriggerEnter), Handler>) handled = handled | TriggerEvents::Enter;
    if (!std::is_same_v<decltype(&T::OnTriggerStay), Handler>) handled = handled | TriggerEvents::Stay;
    if (!std::is_same_v<decltype(&T::OnTriggerExit), Handler>) handled = handled | TriggerEvents::Exit;
    return handled;
}
