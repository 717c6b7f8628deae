#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

class TriggerTracker;

// Bullet's dispatcher with a near callback that keeps pairs with a trigger on one side away from
// Bullet's contact algorithms: their colliders are tested for plain overlap with the game's
// closed-form shape test, and the overlapping ones go straight to the trigger tracker. Solid pairs
// take Bullet's usual path.
//
// As with Bullet's manifolds, a pair whose two bodies both sleep is not tested again: what it
// overlapped the step before it still overlaps. Overlaps that no component would hear of are not
// tracked at all; a handler added later sees the pair enter on its next step.
class TriggerDispatcher final : public btCollisionDispatcher {
  public:
    TriggerDispatcher(btCollisionConfiguration& configuration, TriggerTracker& triggers);

  private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    void TestTriggerPair(const btCollisionObject& a, const btCollisionObject& b, bool awake);

    TriggerTracker& triggers_;
};
