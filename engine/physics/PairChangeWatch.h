#pragma once
// Bullet's header leaves these to its includer.
#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCallback.h>

class btOverlappingPairCache;

// Hears every pair a pair cache adds or removes, through the hook Bullet keeps for ghost
// objects (this game has none), so that a pass over the pairs can be kept until they change.
class PairChangeWatch final : public btOverlappingPairCallback {
  public:
    PairChangeWatch() = default;
    PairChangeWatch(const PairChangeWatch&) = delete;
    PairChangeWatch& operator=(const PairChangeWatch&) = delete;
    ~PairChangeWatch() override;

    // Whether the cache added or removed a pair since the last call; true at the first call
    // for a cache, which it is hooked to from then on.
    bool ChangedSinceLastAsked(btOverlappingPairCache& cache);

    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

  private:
    btOverlappingPairCache* cache_ = nullptr;
    bool changed_ = true;
};
