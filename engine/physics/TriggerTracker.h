#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

class Collider;
class GameObject;
class RigidBody;

// Trigger enter, stay and exit events, worked out from the overlaps the dispatcher reports
// during each physics step (pairs of colliders with a trigger on one side): new pairs enter,
// kept pairs stay, lost pairs exit. Pairs are keyed by the two colliders' creation ids, so a
// step's events come in a fixed order.
//
// Events go to the live components of the two colliders' objects and of the objects that
// carry their rigid bodies, each object once. A collider that leaves the world ends its
// pairs at once; their exits go out before the next step's events (or, if the collider is
// destroyed first, just before it is freed), and never to a side that has since entered
// the world again.
class TriggerTracker {
  public:
    // Reports of the step's collision detection, which runs between BeginStep and Update.
    void BeginStep() { scanned_.clear(); }
    void Overlapping(Collider& a, Collider& b);
    // A pair of sleeping bodies is not tested again: what overlapped the step before still
    // does. False for a pair not tracked yet, which the caller tests.
    bool KeepIfTracked(Collider& a, Collider& b);
    // Lines up the step's events against the previous step.
    void Update();
    // Sends the queued exits, then the step's events. Handlers may switch colliders,
    // (de)activate objects and add components: every call re-checks who is still live.
    void Deliver();
    void RemoveCollider(const Collider& collider);
    void DeliverExitsOf(const Collider& collider);
    // Drops every trace of the collider without events (it is being freed).
    void ForgetCollider(const Collider& collider);
    std::size_t PairCount() const { return current_.size(); }
    // Whether a component hears the collider's events of these kinds: one on its own object
    // or on the object of the rigid body that carries it or that it is a part of.
    static bool Heard(const Collider& collider, TriggerEvents events);

  private:
    using Phase = TriggerEvents;
    struct Pair {
        std::uint64_t key;
        Collider* a;
        Collider* b;
    };
    struct Event {
        Phase phase;
        Collider* a;
        Collider* b;
        std::uint32_t entryA;  // the sides' world entries when the event was made
        std::uint32_t entryB;
    };

    static Pair MakePair(Collider& a, Collider& b);
    void SortScanned();
    void Diff();
    static Event MakeEvent(Phase phase, const Pair& pair);
    bool EnterStillToCome(const Pair& pair) const;
    static void Send(const Event& event);
    static void Notify(GameObject& object, Phase phase, Collider& other);
    // Collider::AttachedRigidbody, without the call for a collider in the world.
    static RigidBody* BodyOf(const Collider& collider);

    std::vector<Pair> current_;  // sorted by key
    std::vector<Pair> scanned_;
    std::vector<Event> pendingExits_;
    std::vector<Event> events_;
    std::size_t sent_ = 0;  // events_ whose delivery has begun
};
