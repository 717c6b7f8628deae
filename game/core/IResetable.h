#pragma once

// A component its owner can bring back to its starting state (rider, stacks, boxes, shop, RV,
// building customers).
class IResetable {
  public:
    virtual ~IResetable() = default;
    virtual void ResetBehaviour() = 0;

  protected:
    IResetable() = default;
    IResetable(const IResetable&) = default;
    IResetable& operator=(const IResetable&) = default;
};
