#pragma once
#include <vector>

class StackableBase;
class Transform;

// A carrier of a pizza stack: an ordered list of boxes, bottom first, that trails FollowTarget.
class IStacker {
  public:
    virtual ~IStacker() = default;

    // The carried boxes, index 0 at the bottom. Givers take their top box off this list
    // directly when they start a hand-over.
    virtual std::vector<StackableBase*>& Stacks() = 0;
    virtual const std::vector<StackableBase*>& Stacks() const = 0;
    // The parent of the carried boxes.
    virtual Transform* StackHolder() const = 0;
    // The point the bottom box follows.
    virtual Transform* FollowTarget() const = 0;

    virtual void Stack(StackableBase& stackable) = 0;
    // Removes the box and every box above it.
    virtual void Unstack(StackableBase& stackable, bool poolAfterFinish) = 0;
    virtual void HandleStackMovement() = 0;

  protected:
    IStacker() = default;
    IStacker(const IStacker&) = default;
    IStacker& operator=(const IStacker&) = default;
};
