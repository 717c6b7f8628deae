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

    // Once per step: every pair is visited, each visit stamping the pair it reported.
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

  private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    void TestTriggerPair(btBroadphasePair& pair, const btCollisionObject& a, const btCollisionObject& b);
    bool KeepRestingPair(btBroadphasePair& pair, const btCollisionObject& a, const btCollisionObject& b);

    TriggerTracker& triggers_;
    // A pair of single colliders that overlapped in the last step carries that step's stamp in
    // its spare field, so a resting pair of sleeping bodies is kept without a lookup.
    int stamp_ = 0;
    int lastStamp_ = 0;
};
