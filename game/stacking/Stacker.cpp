#include "game/stacking/Stacker.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>

#include "engine/math/Interpolation.h"
#include "engine/math/Rotation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/data/GameSettings.h"
#include "game/stacking/StackableBase.h"

namespace {
constexpr float kRotationFollowRate = 8.0f;
constexpr float kRippleInterval = 0.05f;

// World axes, not the carrier's own: a Forward stack lines up along +z whichever way the
// carrier faces.
math::Vec3 OffsetDirection(StackDirection direction) {
    switch (direction) {
        case StackDirection::Up:
            return math::Up;
        case StackDirection::Forward:
            return math::Forward;
    }
    throw std::out_of_range("stackDirection has no offset direction: " +
                            std::to_string(static_cast<int>(direction)));
}

// Buffers of finished ripples, shared by every stacker (customers come and go), so that
// rippling allocates nothing once warm.
std::vector<std::vector<StackableBase*>>& SpareSnapshots() {
    static std::vector<std::vector<StackableBase*>> spares;
    return spares;
}

std::vector<StackableBase*> TakeSnapshot(const std::vector<StackableBase*>& stacks) {
    std::vector<std::vector<StackableBase*>>& spares = SpareSnapshots();
    std::vector<StackableBase*> snapshot;
    if (!spares.empty()) {
        snapshot = std::move(spares.back());
        spares.pop_back();
    }
    snapshot.assign(stacks.begin(), stacks.end());
    return snapshot;
}

void GiveBackSnapshot(std::vector<StackableBase*> snapshot) {
    SpareSnapshots().push_back(std::move(snapshot));
}
}  // namespace

void Stacker::SetStackHolder(Transform* holder) {
    stackHolder = holder;
    chase = {};
    if (holder) holder->ReserveChildren(holder->ChildCount() + static_cast<int>(ReservedHeight));
}

void Stacker::Stack(StackableBase& stackable) {
    if (std::ranges::find(stacks, &stackable) != stacks.end()) return;
    stacks.push_back(&stackable);
    stackable.transform().SetParent(stackHolder);
    StartRoutine(HandleStackScaleCo());
}

void Stacker::Unstack(StackableBase& stackable, bool poolAfterFinish) {
    const int index = GetStackIndex(stackable);
    if (index < 0) return;
    // Released bottom to top; each release may change the list only through this loop.
    while (static_cast<int>(stacks.size()) > index) {
        StackableBase& released = *stacks[static_cast<std::size_t>(index)];
        released.OnUnstacked(poolAfterFinish);
        stacks.erase(stacks.begin() + index);
    }
}

int Stacker::GetStackIndex(const StackableBase& stack) const {
    const auto it = std::ranges::find(stacks, &stack);
    return it == stacks.end() ? -1 : static_cast<int>(it - stacks.begin());
}

void Stacker::FixedUpdate() {
    if (GameManager::Instance()) HandleStackMovement();
}

void Stacker::HandleStackMovement() {
    if (stacks.empty()) return;
    const GameSettings& settings = GameManager::Instance()->DataManager().GameSettings();
    const math::Vec3 offset = OffsetDirection(settings.stackDirection) * settings.stackOffsetBetween;
    const float step = scene().GetTime().FixedDeltaTime();
    const float moveFactor = step * settings.stackSpeed;
    const float turnFactor = step * kRotationFollowRate;
    if (!ChaseStillHolds(offset)) ReadChase(offset);
    // Each box chases the box below it as already moved in this pass, so the lag grows with
    // the height while moving and a standing tower settles into a straight column.
    math::Vec3 below = chase.bottomTarget;
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        // Through the object, whose transform() is inline, unlike the component's.
        Transform& box = stacks[i]->gameObject().transform();
        const math::Vec3 target = i == 0 ? below : below + chase.localOffset;
        below = math::Lerp(box.LocalPosition(), target, moveFactor);
        box.SetLocalPositionAndRotation(below,
                                        math::NLerp(box.LocalRotation(), chase.carrierRotation, turnFactor));
    }
}

bool Stacker::ChaseStillHolds(math::Vec3 offset) const {
    // Each transform was read when its revision was taken; one not moved since reads the same.
    return chase.followTarget == followTarget && chase.holder == stackHolder && chase.offset == offset &&
           chase.followTargetRevision == followTarget->Revision() &&
           (!stackHolder || chase.holderRevision == stackHolder->Revision()) &&
           chase.carrierRevision == transform().Revision();
}

void Stacker::ReadChase(math::Vec3 offset) {
    // The boxes are the holder's children and move in its space: the chase is the same there
    // (lerps keep their shape under its placement), and each box is spared a trip through the
    // holder's matrices both ways.
    chase.bottomTarget = followTarget->Position();
    chase.localOffset = offset;
    chase.carrierRotation = transform().Rotation();
    if (stackHolder) {
        chase.bottomTarget = stackHolder->InverseTransformPoint(chase.bottomTarget);
        chase.localOffset = stackHolder->InverseTransformVector(offset);
        chase.carrierRotation = glm::normalize(glm::inverse(stackHolder->Rotation()) * chase.carrierRotation);
        chase.holderRevision = stackHolder->Revision();
    }
    chase.followTarget = followTarget;
    chase.holder = stackHolder;
    chase.followTargetRevision = followTarget->Revision();
    chase.carrierRevision = transform().Revision();
    chase.offset = offset;
}

void Stacker::HandleStackScale() {
    StartRoutine(HandleStackScaleCo());
}

Routine Stacker::HandleStackScaleCo() {
    // Its own copy: boxes stacked or released later do not change this ripple.
    std::vector<StackableBase*> snapshot = TakeSnapshot(stacks);
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        (*it)->OnStacked();
        co_await WaitSeconds{kRippleInterval};
    }
    // A stopped ripple just frees its buffer with its frame.
    GiveBackSnapshot(std::move(snapshot));
}

void Stacker::ResetBehaviour() {
    // Emptied in place: a pooled carrier keeps the room for its next stack.
    stacks.clear();
}
