#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"

namespace {

// Takes a Pair or an Event alike, since both name their sides a and b.
bool Mentions(const auto& item, const Collider& collider) {
    return item.a == &collider || item.b == &collider;
}

}  // namespace

void TriggerTracker::Update() {
    SortScanned();
    Diff();
}

TriggerTracker::Pair TriggerTracker::MakePair(Collider& a, Collider& b) {
    Collider* low = &a;
    Collider* high = &b;
    // Lower id first, so a pair reported as (7, 3) and as (3, 7) gets one key.
    if (low->Id() > high->Id()) std::swap(low, high);
    // Ids 3 and 7 give 3 * 2^32 + 7 = 12884901895. Sorting by key therefore sorts by the lower id,
    // then by the higher.
    return {std::uint64_t{low->Id()} << 32 | high->Id(), low, high};
}

void TriggerTracker::Overlapping(Collider& a, Collider& b) {
    scanned_.push_back(MakePair(a, b));
}

bool TriggerTracker::KeepIfTracked(Collider& a, Collider& b) {
    const Pair pair = MakePair(a, b);
    // The binary search needs current_ sorted by key. During the scan it still holds the previous
    // step's pairs, as only Diff replaces them.
    const auto found = std::lower_bound(current_.begin(), current_.end(), pair.key,
                                        [](const Pair& x, std::uint64_t key) { return x.key < key; });
    if (found == current_.end() || found->key != pair.key) return false;
    // Counts as a report of this step; without it Diff would find the pair missing and send an
    // exit.
    scanned_.push_back(pair);
    return true;
}

void TriggerTracker::SortScanned() {
    std::sort(scanned_.begin(), scanned_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    const auto sameKey = [](const Pair& x, const Pair& y) { return x.key == y.key; };
    scanned_.erase(std::unique(scanned_.begin(), scanned_.end(), sameKey), scanned_.end());
}

void TriggerTracker::Diff() {
    events_.clear();
    // Exits of colliders that left the world go first: they happened before this step.
    events_.insert(events_.end(), pendingExits_.begin(), pendingExits_.end());
    pendingExits_.clear();
    auto previous = current_.begin();
    auto now = scanned_.begin();
    // Merge of two sorted lists: the smaller key is the one the other list lacks. With 1, 2, 4
    // before and 2, 3, 4 now, 1 exits, 2 stays, 3 enters and 4 stays.
    while (previous != current_.end() || now != scanned_.end()) {
        if (now == scanned_.end() || (previous != current_.end() && previous->key < now->key)) {
            events_.push_back(MakeEvent(Phase::Exit, *previous++));
        } else if (previous == current_.end() || now->key < previous->key) {
            events_.push_back(MakeEvent(Phase::Enter, *now++));
        } else {
            // Most kept pairs are money resting in a zone, which nobody listens to.
            if (Heard(*now->a, Phase::Stay) || Heard(*now->b, Phase::Stay))
                events_.push_back(MakeEvent(Phase::Stay, *now));
            ++now;
            ++previous;
        }
    }
    // The step's pairs become the ones to compare with next time. scanned_ keeps the old ones, and
    // its storage, until BeginStep clears it.
    current_.swap(scanned_);
}

bool TriggerTracker::Heard(const Collider& collider, TriggerEvents events) {
    if (collider.gameObject().HandlesTrigger(events)) return true;
    const RigidBody* body = BodyOf(collider);
    return body && body->gameObject().HandlesTrigger(events);
}

RigidBody* TriggerTracker::BodyOf(const Collider& collider) {
    // In the world a collider keeps the body that carries it or that it is a part of (none while
    // static).
    return collider.InWorld() ? collider.attached_ : collider.AttachedRigidbody();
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
    // Erasing keeps the remaining order, so current_ stays fit for the binary search and the
    // merge, and Diff cannot report the same exit again.
    std::erase_if(current_, [&](const Pair& pair) { return Mentions(pair, collider); });
}

bool TriggerTracker::EnterStillToCome(const Pair& pair) const {
    // Starts at sent_, as earlier events have begun delivery. Outside Deliver sent_ is 0 and the
    // whole list counts.
    for (std::size_t i = sent_; i < events_.size(); ++i) {
        const Event& event = events_[i];
        if (event.phase == Phase::Enter && event.a == pair.a && event.b == pair.b) return true;
    }
    return false;
}

void TriggerTracker::DeliverExitsOf(const Collider& collider) {
    // The exits are copied out and erased from the queue before the first Send, since a handler
    // may queue more exits while this runs, and each must go out once.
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
    // The entry counts are copied now; Send compares them with the live ones to tell whether a
    // side has entered the world again.
    return {phase, pair.a, pair.b, pair.a->entries_, pair.b->entries_};
}

void TriggerTracker::Send(const Event& event) {
    // A side that has entered the world again since is a new life of that collider.
    const bool sideA = event.a->entries_ == event.entryA;
    const bool sideB = event.b->entries_ == event.entryB;
    // Enter and stay need both sides in the world on the same entry. An exit still goes to each
    // side whose count matches: with entryA 2 and entries_ now 3, only b's side hears it.
    if (event.phase != Phase::Exit && !(sideA && sideB && event.a->InWorld() && event.b->InWorld())) return;

    // Four slots are enough: each side adds at most its own object and its body's. The list is
    // complete before the first handler runs.
    GameObject* objects[4];
    Collider* others[4];
    int count = 0;
    // An object already listed is skipped, so a collider on its body's own object is told once,
    // and the first `other` recorded for an object stands.
    auto add = [&](GameObject* object, Collider* other) {
        if (!object || !object->HandlesTrigger(event.phase) ||
            std::find(objects, objects + count, object) != objects + count)
            return;
        objects[count] = object;
        others[count++] = other;
    };
    auto bodyObject = [](const Collider& c) -> GameObject* {
        RigidBody* body = BodyOf(c);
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
    // Components added by a handler wait for the next event; each call checks liveness. Only
    // a call can change the list, so the scan for the next handler reads it as it stands.
    const auto& components = object.Components();
    const std::size_t count = components.size();
    for (std::size_t i = 0;; ++i) {
        // The list may shrink or grow during a call. With 3 components at the start and one added,
        // the limit is min(3, 4) = 3; if it shrinks to 2, the limit is 2.
        const std::size_t end = std::min(count, components.size());
        const auto* listed = components.data();
        while (i < end && !HasEvent(listed[i]->HandledTriggerEvents(), phase)) ++i;
        if (i >= end) return;
        Component& c = *listed[i];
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
            case Phase::None:
                break;
        }
    }
}
