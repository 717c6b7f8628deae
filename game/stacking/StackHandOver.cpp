/*
 * Three steps for passing a box between carriers: find the landing point, pop the box off the
 * giver's list, and fly it over. Putting it on the receiver's list is left to the caller.
 */
#include "game/stacking/StackHandOver.h"

#include <cassert>

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/stacking/IStacker.h"
#include "game/stacking/StackableBase.h"

namespace StackHandOver {

StackableBase& TakeTopBox(IStacker& giver) {
    std::vector<StackableBase*>& boxes = giver.Stacks();
    assert(!boxes.empty() && "a giver hands over only boxes it carries");
    StackableBase& top = *boxes.back();
    boxes.pop_back();
    return top;
}

math::Vec3 JumpTarget(const IStacker& receiver, float stackOffsetBetween) {
    const std::vector<StackableBase*>& boxes = receiver.Stacks();
    if (boxes.empty()) return receiver.FollowTarget()->Position();
    // With the top box at y = 1.0 and an offset of 0.25, the target is y = 1.25.
    return boxes.back()->transform().Position() + math::Up * stackOffsetBetween;
}

TweenBuilder JumpTo(StackableBase& box, math::Vec3 target) {
    return DOJump(box.transform(), target, JumpPower, NumJumps, JumpDuration);
}

}  // namespace StackHandOver
