/*
 * Tests whether a world point lies on a site's ground area, in the zone's own frame for a zone and
 * by distance for a bare point.
 */
#include "app/drive/SiteZone.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/town/BuiltTown.h"

namespace drive {
namespace {
constexpr float kPointRadius = 1.5f;
}  // namespace

SiteZone SiteZone::Of(const TownZone& zone) {
    return {&zone, zone.object->transform().TransformPoint(zone.center)};
}

bool SiteZone::Contains(glm::vec3 world) const {
    if (!zone) return std::hypot(world.x - point.x, world.z - point.z) <= kPointRadius;
    // In local space a turned zone is measured along its own sides.
    const glm::vec3 local = zone->object->transform().InverseTransformPoint(world) - zone->center;
    return std::abs(local.x) <= zone->size.x * 0.5f && std::abs(local.z) <= zone->size.z * 0.5f;
}

}  // namespace drive
