#pragma once
#include <glm/vec3.hpp>

struct TownZone;

namespace drive {

// Where the rider must stand to be "at" a site: one of the town's zones, or a small circle
// around a bare point.
struct SiteZone {
    const TownZone* zone = nullptr;
    glm::vec3 point{0.0f};  // world centre of the zone, or the point itself

    static SiteZone Of(const TownZone& zone);
    static SiteZone Around(glm::vec3 point) { return {nullptr, point}; }

    // Zones are upright boxes: height does not matter for standing in them.
    bool Contains(glm::vec3 world) const;
};

}  // namespace drive
