#pragma once
#include "engine/scene/Component.h"
#include "game/core/TransformData.h"

// Reads and applies an object's local placement as a TransformData.
class OTransformData : public Component {
  public:
    TransformData GetData() const;
    // Applies position, rotation and scale to the local transform; a value the transform
    // cannot take (not finite) is logged with the object's name and passed on as an exception.
    void SetData(const TransformData& data);
};
