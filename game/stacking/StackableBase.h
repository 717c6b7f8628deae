#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenTypes.h"
#include "game/core/IResetable.h"
#include "game/stacking/IStackable.h"

// A pizza box (pool template 2). The pool owns it; stacks only list it while they carry it.
class StackableBase : public Component, public IStackable, public IResetable {
  public:
    static constexpr float ScaleMultiplier = 0.5f;
    static constexpr float ScaleDuration = 0.5f;

    // Punches the box's scale; a punch still running is completed first, so the box always
    // springs back to the scale it had before any punch.
    void OnStacked() override;
    // Back under the level's parent, off the level's list of spawned objects, and into the
    // pool when asked.
    void OnUnstacked(bool poolAfterFinish) override;
    // A box keeps no state of its own to reset.
    void ResetBehaviour() override {}

  private:
    TweenHandle _scaleTween;
};
