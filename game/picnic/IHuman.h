#pragma once
#include "engine/math/MathTypes.h"
#include "engine/util/InplaceFunction.h"

class SitPoint;

// Whoever performs a picnic guest's tasks. Each callback is called exactly once, when the
// action ends; a move with poolAfterFinish never calls back (the performer is pooled instead).
class IHuman {
  public:
    using Callback = InplaceFunction<void()>;

    virtual ~IHuman() = default;

    virtual void MoveTo(math::Vec3 position, bool poolAfterFinish, Callback onArrived) = 0;
    // Stops where it stands.
    virtual void CancelMove() = 0;
    // The seat was already marked taken for this performer.
    virtual void Eat(SitPoint& sitPoint, Callback onComplete) = 0;
    virtual void Wait(float duration, Callback onComplete) = 0;
    virtual void GetInQueue(Callback onComplete) = 0;

  protected:
    IHuman() = default;
    IHuman(const IHuman&) = default;
    IHuman& operator=(const IHuman&) = default;
};
