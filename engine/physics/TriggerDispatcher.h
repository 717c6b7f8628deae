#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <cstdint>

class Scene;
class TriggerTracker;

// Bullet's dispatcher, except that a pair with a trigger on one side is never given contact
// algorithms and manifolds: its colliders are tested for plain overlap and the overlapping
// ones go straight to the trigger tracker. Solid pairs take Bullet's usual path.
//
// As with Bullet's manifolds, a pair whose two bodies both sleep is not tested again: it
// keeps what it overlapped the step before.
class TriggerDispatcher final : public btCollisionDispatcher {
  public:
    TriggerDispatcher(btCollisionConfiguration& configuration, TriggerTracker& triggers, const Scene& scene);

    // Once per step: every pair is visited, each visit stamping the pair it reported.
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

  private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    void TestTriggerPair(btBroadphasePair& pair, const btCollisionObject& a, const btCollisionObject& b);
    bool KeepRestingPair(btBroadphasePair& pair, const btCollisionObject& a, const btCollisionObject& b);

    static int UnheardMark(std::uint32_t handlersAdded);

    TriggerTracker& triggers_;
    const Scene& scene_;
    // Bullet's pair has a spare field. A pair of single colliders that overlapped in the last
    // step carries that step's stamp (positive), so a resting pair of sleeping bodies is kept
    // without a lookup; a pair no component hears carries a negative mark of the scene's handler
    // count, and is skipped while both sleep and no handler was added.
    int stamp_ = 0;
    int lastStamp_ = 0;
};
