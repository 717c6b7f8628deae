#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <cstdint>

class Scene;
class SleepAwareDynamicsWorld;
class TriggerTracker;

// Bullet's dispatcher, except that a pair with a trigger on one side is never given contact
// algorithms and manifolds: its colliders are tested for plain overlap and the overlapping
// ones go straight to the trigger tracker. Solid pairs take Bullet's usual path.
//
// As with Bullet's manifolds, a pair whose two bodies both sleep is not tested again: it
// keeps what it overlapped the step before. Nor is a pair whose two sides kept their poses and
// shapes since it was tested the step before (a walker standing in a zone): its colliders
// overlap as they did then.
//
// The pairs are visited here, not through Bullet's pass over the pair cache, which calls back
// twice per pair: most pairs of a standing town rest (pick-ups asleep on the ground and in the
// areas' zones), and a resting pair costs a few loads here.
class TriggerDispatcher final : public btCollisionDispatcher {
  public:
    TriggerDispatcher(btCollisionConfiguration& configuration, TriggerTracker& triggers, const Scene& scene);

    // Once per step: every pair is visited in the cache's order, as Bullet's pass does, each
    // visit stamping the pair it reported.
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;
    // The world whose refilings tell which bodies the game moved; without it every pair with
    // an awake side is tested.
    void WatchFilings(const SleepAwareDynamicsWorld& world) { filings_ = &world; }

  private:
    bool Rests(const btBroadphasePair& pair) const;
    void Visit(btBroadphasePair& pair, const btDispatcherInfo& info);
    void TestTriggerPair(btBroadphasePair& pair, const btCollisionObject& a, const btCollisionObject& b,
                         bool retest);
    bool KeepStampedPair(btBroadphasePair& pair, const btCollisionObject& a, const btCollisionObject& b);
    bool StandsAsTested(const btBroadphasePair& pair, const btCollisionObject& a,
                        const btCollisionObject& b) const;
    bool KeptPose(const btCollisionObject& object) const;

    static int UnheardMark(std::uint32_t handlersAdded);

    TriggerTracker& triggers_;
    const Scene& scene_;
    // Bullet's pair has a spare field. A pair of single colliders that overlapped in the last
    // step carries that step's stamp (even, positive), so a resting pair of sleeping bodies is
    // kept without a lookup; any other pair some component heard carries the stamp plus one; a
    // pair no component hears carries a negative mark of the scene's handler count, and is
    // skipped while both sleep and no handler was added. A new pair holds 0.
    int stamp_ = 0;
    int lastStamp_ = 0;
    // The step's unheard mark: handlers are added by game code, which never runs during the pass.
    int unheardMark_ = 0;
    // Whether the last step's answers may stand: it had one, and no handler was added since
    // (a side nobody heard then was not tested).
    bool lastAnswersHold_ = false;
    std::uint32_t handlersAtLastStep_ = 0;
    const SleepAwareDynamicsWorld* filings_ = nullptr;
};
