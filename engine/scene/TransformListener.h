#pragma once

class Transform;

// Told when a transform's world placement may have changed: the transform itself, its
// parent link or an ancestor was written. A transform reports once per change after its
// world placement was last read, so a listener that reads the placement when it handles
// the change is told of every later one. Listeners link into the transform they watch,
// so watching costs no allocation.
class TransformListener {
  public:
    virtual void OnTransformChanged() = 0;

  protected:
    TransformListener() = default;
    ~TransformListener() = default;
    TransformListener(const TransformListener&) = delete;
    TransformListener& operator=(const TransformListener&) = delete;

  private:
    friend class Transform;
    TransformListener* nextListener_ = nullptr;
};
