#pragma once
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class LayerMatrix;

// Decides which pairs of bodies the narrow phase looks at: never two parts of one rigid body
// or two static colliders, never layers the matrix keeps apart; a trigger meets everything
// else, solid bodies meet when one of them is dynamic.
class BroadphaseFilter final : public btOverlapFilterCallback {
  public:
    explicit BroadphaseFilter(const LayerMatrix& layers) : layers_(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

  private:
    const LayerMatrix& layers_;
};
