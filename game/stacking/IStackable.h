#pragma once

// What a carried box does when a stack takes it or lets it go.
class IStackable {
  public:
    virtual ~IStackable() = default;
    // The box has just been put on a stack.
    virtual void OnStacked() = 0;
    // The box leaves its stack for the level, and for the pool when poolAfterFinish is set.
    virtual void OnUnstacked(bool poolAfterFinish) = 0;

  protected:
    IStackable() = default;
    IStackable(const IStackable&) = default;
    IStackable& operator=(const IStackable&) = default;
};
