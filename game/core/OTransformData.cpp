/*
 * Copies an object's local placement out into a TransformData and back in, refusing numbers the
 * transform cannot take.
 */
#include "game/core/OTransformData.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace {
bool IsFinite(const TransformData& data) {
    const auto finite = [](auto v) {
        // The length comes from the vector itself, so one lambda serves both the three-part and
        // the four-part values.
        for (int i = 0; i < v.length(); ++i)
            if (!std::isfinite(v[i])) return false;
        return true;
    };
    return finite(data.position) && finite(data.scale) &&
           finite(glm::vec4(data.rotation.x, data.rotation.y, data.rotation.z, data.rotation.w));
}
}  // namespace

TransformData OTransformData::GetData() const {
    const Transform& t = transform();
    return TransformData(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
}

void OTransformData::SetData(const TransformData& data) {
    // The whole placement is tested before the first setter runs, so a refused one leaves the
    // transform as it was.
    if (!IsFinite(data)) {
        scene().GetLog().Write("OTransformData: cannot place " + gameObject().Name());
        throw std::invalid_argument("OTransformData: a placement of " + gameObject().Name() +
                                    " is not finite");
    }
    transform().SetLocalPositionAndRotation(data.position, data.rotation);
    transform().SetLocalScale(data.scale);
}
