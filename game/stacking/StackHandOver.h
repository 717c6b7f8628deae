#pragma once
#include "engine/math/MathTypes.h"
#include "engine/tween/TweenBuilder.h"

class IStacker;
class StackableBase;

// The steps every giver and taker of boxes shares. The giver's own Part decides when the
// receiver stacks the box (at once for the rider, on landing for everyone else).
namespace StackHandOver {

inline constexpr float JumpPower = 2.0f;
inline constexpr int NumJumps = 1;
inline constexpr float JumpDuration = 0.4f;

// Takes the giver's top box off its list at once (no OnUnstacked: the box is still in the
// level, only in flight). The giver must carry a box.
StackableBase& TakeTopBox(IStacker& giver);
// The top of the receiver's stack: its top box + world up x stackOffsetBetween, or its follow
// target when it carries none. World up whatever the stack direction.
math::Vec3 JumpTarget(const IStacker& receiver, float stackOffsetBetween);
// The arc every box flies: height 2, one hop, 0.4 s, landing exactly on target.
TweenBuilder JumpTo(StackableBase& box, math::Vec3 target);

}  // namespace StackHandOver
