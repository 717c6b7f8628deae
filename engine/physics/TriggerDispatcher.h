#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

class TriggerTracker;

// Bullet's dispatcher, except that a pair with a trigger on one side is never given contact
// algorithms and manifolds: its colliders are tested for plain overlap and the overlapping
// ones go straight to the trigger tracker. Solid pairs take Bullet's usual path.
//
// As with Bullet's manifolds, a pair whose two bodies both sleep is not tested again: it
// keeps what it overlapped the step before.
class TriggerDispatcher final : public btCollisionDispatcher {
  public:
    TriggerDispatcher(btCollisionConfiguration& configuration, TriggerTracker& triggers);

  private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    void TestTriggerPair(const btCollisionObject& a, const btCollisionObject& b);

    TriggerTracker& triggers_;
};
