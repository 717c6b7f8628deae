#pragma once
#include <vector>

class Collider;

// Which zone colliders the rider overlaps, counted over all of the rider's own colliders.
// The rider's solid body and its trigger probe both report every zone they touch, so the
// engine sends each zone's events once per rider collider; this turns them into one enter,
// one stay per physics step and one exit per zone.
class ZoneContacts {
  public:
    // True for the first of the rider's colliders to reach the zone.
    bool Enter(const Collider& zone);
    // True for the last of the rider's colliders to leave it.
    bool Exit(const Collider& zone);
    // True for the zone's first stay since the last NextStep (also for a zone whose enter
    // was never seen: its contact started before this component listened).
    bool Stay(const Collider& zone);
    // A new physics step begins.
    void NextStep();

  private:
    struct Contact {
        const Collider* zone;
        int overlaps;
        bool stayed;
    };
    Contact* Find(const Collider& zone);

    std::vector<Contact> contacts_;
};
