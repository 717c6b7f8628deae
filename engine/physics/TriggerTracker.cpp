#include "engine/physics/TriggerTracker.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBodyInfo.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"

namespace {

const PhysicsBodyInfo& InfoOf(const btCollisionObject* object) {
    return *static_cast<const PhysicsBodyInfo*>(object->getUserPointer());
}

bool Mentions(const auto& item, const Collider& collider) {
    return item.a == &collider || item.b == &collider;
}

}  // namespace

void TriggerTracker::Update(btDispatcher& dispatcher) {
    Scan(dispatcher);
    Diff();
}

void TriggerTracker::Scan(btDispatcher& dispatcher) {
    scanned_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const PhysicsBodyInfo& info0 = InfoOf(manifold->getBody0());
        const PhysicsBodyInfo& info1 = InfoOf(manifold->getBody1());
        if (!info0.trigger && !info1.trigger) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() >= 0) continue;
            Collider* c0 = info0.ColliderAt(point.m_index0);
            Collider* c1 = info1.ColliderAt(point.m_index1);
            if (!c0 || !c1) continue;
            if (c0->Id() > c1->Id()) std::swap(c0, c1);
            scanned_.push_back({std::uint64_t{c0->Id()} << 32 | c1->Id(), c0, c1});
            // Single bodies have one pair per manifold; a compound's points may name
            // different children.
            if (info0.collider && info1.collider) break;
        }
    }
    std::sort(scanned_.begin(), scanned_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    scanned_.erase(std::unique(scanned_.begin(), scanned_.end(),
                               [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                   scanned_.end());
}

void TriggerTracker::Diff() {
    events_.clear();
    // Exits of colliders that left the world go first: they happened before this step.
    events_.insert(events_.end(), pendingExits_.begin(), pendingExits_.end());
    pendingExits_.clear();
    auto previous = current_.begin();
    auto now = scanned_.begin();
    while (previous != current_.end() || now != scanned_.end()) {
        if (now == scanned_.end() || (previous != current_.end() && previous->key < now->key)) {
            events_.push_back(MakeEvent(Phase::Exit, *previous++));
        } else if (previous == current_.end() || now->key < previous->key) {
            events_.push_back(MakeEvent(Phase::Enter, *now++));
        } else {
            events_.push_back(MakeEvent(Phase::Stay, *now++));
            ++previous;
        }
    }
    current_.swap(scanned_);
}

void TriggerTracker::Deliver() {
    // Handlers queue new exits in pendingExits_, never here, so the list holds still.
    for (sent_ = 0; sent_ < events_.size();) Send(events_[sent_++]);
    events_.clear();
    sent_ = 0;
}

void TriggerTracker::RemoveCollider(const Collider& collider) {
    // A pair whose enter has not gone out yet ends silently: nobody heard it begin.
    for (const Pair& pair : current_)
        if (Mentions(pair, collider) && !EnterStillToCome(pair))
            pendingExits_.push_back(MakeEvent(Phase::Exit, pair));
    std::erase_if(current_, [&](const Pair& pair) { return Mentions(pair, collider); });
}

bool TriggerTracker::EnterStillToCome(const Pair& pair) const {
    for (std::size_t i = sent_; i < events_.size(); ++i) {
        const Event& event = events_[i];
        if (event.phase == Phase::Enter && event.a == pair.a && event.b == pair.b) return true;
    }
    return false;
}

void TriggerTracker::DeliverExitsOf(const Collider& collider) {
    std::vector<Event> due;
    for (const Event& event : pendingExits_)
        if (Mentions(event, collider)) due.push_back(event);
    if (due.empty()) return;
    std::erase_if(pendingExits_, [&](const Event& event) { return Mentions(event, collider); });
    for (const Event& event : due) Send(event);
}

void TriggerTracker::ForgetCollider(const Collider& collider) {
    std::erase_if(current_, [&](const Pair& pair) { return Mentions(pair, collider); });
    std::erase_if(pendingExits_, [&](const Event& event) { return Mentions(event, collider); });
}

TriggerTracker::Event TriggerTracker::MakeEvent(Phase phase, const Pair& pair) {
    return {phase, pair.a, pair.b, pair.a->entries_, pair.b->entries_};
}

void TriggerTracker::Send(const Event& event) {
    // A side that has entered the world again since is a new life of that collider.
    const bool sideA = event.a->entries_ == event.entryA;
    const bool sideB = event.b->entries_ == event.entryB;
    if (event.phase != Phase::Exit && !(sideA && sideB && event.a->InWorld() && event.b->InWorld())) return;

    GameObject* objects[4];
    Collider* others[4];
    int count = 0;
    auto add = [&](GameObject* object, Collider* other) {
        if (!object || std::find(objects, objects + count, object) != objects + count) return;
        objects[count] = object;
        others[count++] = other;
    };
    auto bodyObject = [](const Collider& c) -> GameObject* {
        RigidBody* body = c.AttachedRigidbody();
        return body ? &body->gameObject() : nullptr;
    };
    if (sideA) {
        add(&event.a->gameObject(), event.b);
        add(bodyObject(*event.a), event.b);
    }
    if (sideB) {
        add(&event.b->gameObject(), event.a);
        add(bodyObject(*event.b), event.a);
    }
    for (int i = 0; i < count; ++i) Notify(*objects[i], event.phase, *others[i]);
}

void TriggerTracker::Notify(GameObject& object, Phase phase, Collider& other) {
    // Components added by a handler wait for the next event; each call checks liveness.
    const auto& components = object.Components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        Component& c = *components[i];
        if (!c.IsActiveAndEnabled()) continue;
        switch (phase) {
            case Phase::Enter:
                c.OnTriggerEnter(other);
                break;
            case Phase::Stay:
                c.OnTriggerStay(other);
                break;
            case Phase::Exit:
                c.OnTriggerExit(other);
                break;
        }
    }
}
