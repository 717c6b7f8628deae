#pragma once
#include <glm/vec3.hpp>
#include <optional>

#include "app/scenario/ScenarioScript.h"

struct BuiltTown;
struct TownZone;

namespace scenario {

// Where a site is in the town: its zone (for "inside" tests) or, for a bare point, a small
// circle around it.
struct SiteZone {
    const TownZone* zone = nullptr;
    glm::vec3 point{0.0f};  // world centre of the zone, or the point itself

    bool Contains(glm::vec3 world) const;
};

// The zone a rider must stand in to be "at" the site; none for an id the town does not have.
std::optional<SiteZone> Locate(const BuiltTown& town, const Site& site);

}  // namespace scenario
