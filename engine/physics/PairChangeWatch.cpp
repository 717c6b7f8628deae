#include "engine/physics/PairChangeWatch.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

PairChangeWatch::~PairChangeWatch() {
    // The world's objects may outlive this and leave the cache later.
    if (cache_) cache_->setInternalGhostPairCallback(nullptr);
}

bool PairChangeWatch::ChangedSinceLastAsked(btOverlappingPairCache& cache) {
    if (&cache != cache_) {
        if (cache_) cache_->setInternalGhostPairCallback(nullptr);
        cache.setInternalGhostPairCallback(this);
        cache_ = &cache;
        changed_ = true;
    }
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

// The cache calls these as it adds or removes a pair, and ignores what they return.
btBroadphasePair* PairChangeWatch::addOverlappingPair(btBroadphaseProxy*, btBroadphaseProxy*) {
    changed_ = true;
    return nullptr;
}

void* PairChangeWatch::removeOverlappingPair(btBroadphaseProxy*, btBroadphaseProxy*, btDispatcher*) {
    changed_ = true;
    return nullptr;
}

void PairChangeWatch::removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) {
    changed_ = true;
}
