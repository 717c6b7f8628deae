#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "game/core/IResetable.h"
#include "game/stacking/IStacker.h"

class StackableBase;
class Transform;

// The pizza stack of a carrier (rider, couriers, customers). Each physics tick every box eases
// toward a point stackOffsetBetween above (or ahead of) the box below it, so the tower sways
// behind a moving carrier. The stacker never creates or destroys boxes; the pool owns them.
class Stacker : public Component, public IStacker, public IResetable {
  public:
    // Room for a full stack from the start: carriers come out of the pool mid-game, and their
    // first stack should not allocate then.
    static constexpr std::size_t ReservedHeight = 16;

    Stacker() : Component(Ticks::Fixed) { stacks.reserve(ReservedHeight); }

    std::vector<StackableBase*>& Stacks() override { return stacks; }
    const std::vector<StackableBase*>& Stacks() const override { return stacks; }
    Transform* StackHolder() const override { return stackHolder; }
    // The holder gets room for a full stack of children too.
    void SetStackHolder(Transform* holder);
    Transform* FollowTarget() const override { return followTarget; }
    void SetFollowTarget(Transform* target) {
        followTarget = target;
        chase = {};
    }

    // Adds the box on top (once) and starts a scale ripple down the stack.
    void Stack(StackableBase& stackable) override;
    // Releases the box and every box above it, bottom to top; a box not carried is ignored.
    void Unstack(StackableBase& stackable, bool poolAfterFinish) override;
    // Position of the box in Stacks, or -1.
    int GetStackIndex(const StackableBase& stack) const;
    // One follow step of every box; throws std::out_of_range on an unknown stackDirection.
    void HandleStackMovement() override;
    // Starts a scale ripple without stacking anything.
    void HandleStackScale();
    // Punches the boxes carried now from the top down, one every 0.05 s.
    Routine HandleStackScaleCo();
    // Forgets every box; they are neither re-parented nor pooled.
    void ResetBehaviour() override;

    void FixedUpdate() override;

  private:
    // Where the bottom box is headed, the step between boxes and the carrier's turn, in the
    // holder's space; kept with the revisions of the transforms they were read from, so a
    // standing carrier's tower skips reading them again.
    struct HolderSpaceChase {
        const Transform* followTarget = nullptr;
        const Transform* holder = nullptr;
        std::uint32_t followTargetRevision = 0;
        std::uint32_t holderRevision = 0;
        std::uint32_t carrierRevision = 0;
        math::Vec3 offset{0.0f};
        math::Vec3 bottomTarget{0.0f};
        math::Vec3 localOffset{0.0f};
        math::Quat carrierRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    bool ChaseStillHolds(math::Vec3 offset) const;
    void ReadChase(math::Vec3 offset);

    // Set in the scene.
    Transform* stackHolder = nullptr;
    Transform* followTarget = nullptr;
    std::vector<StackableBase*> stacks;
    HolderSpaceChase chase;
};
