#pragma once
#include <span>
#include <vector>

class dtCrowd;
struct dtCrowdAgent;

// An agent standing on its own costs the crowd a full step every frame (path checks, a move
// along the surface to where it already is, a boundary check) that leaves it exactly as it
// was. Park takes such agents out of the next crowd update and Unpark puts them back, filling
// in what that step would have changed, so every agent ends the update as it would have with
// all of them in it. An agent stays in when it is due any real work: it has or just lost a
// target, it was just placed or moved, it may be pushed by an agent near it, or an agent that
// is not standing would count it as a neighbour.
class CrowdParking {
  public:
    // slots: the crowd's active agents.
    void Park(dtCrowd& crowd, std::span<const int> slots, float dt);
    void Unpark();
    // Agents parked for the last update.
    int ParkedCount() const { return static_cast<int>(parked_.size()); }

  private:
    struct Member {
        dtCrowdAgent* agent;
        float touchReach;  // it may be pushed by or push another this close
        bool settled;      // its step in the crowd would change nothing
        bool parked;
        int neighbours;  // agents it counts as neighbours, when settled
    };

    void Decide(Member& standing) const;
    int CountParkedNeighbours(const Member& viewer) const;

    std::vector<Member> members_;
    float farSqr_ = 0.0f;  // no two agents farther apart than this see or touch each other
    std::vector<dtCrowdAgent*> parked_;
    // Standing agents left in the update, which miss the parked ones among their neighbours.
    std::vector<Member*> missing_;
};
