#include "app/scenario/SiteLocator.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/town/BuiltTown.h"

namespace scenario {
namespace {
constexpr float kPointRadius = 1.5f;

SiteZone Of(const TownZone& zone) {
    return {&zone, zone.object->transform().TransformPoint(zone.center)};
}
}  // namespace

bool SiteZone::Contains(glm::vec3 world) const {
    if (!zone) {
        const float dx = world.x - point.x;
        const float dz = world.z - point.z;
        return std::sqrt(dx * dx + dz * dz) <= kPointRadius;
    }
    // Zones are upright boxes: height does not matter for standing in them.
    const glm::vec3 local = zone->object->transform().InverseTransformPoint(world) - zone->center;
    return std::abs(local.x) <= zone->size.x * 0.5f && std::abs(local.z) <= zone->size.z * 0.5f;
}

std::optional<SiteZone> Locate(const BuiltTown& town, const Site& site) {
    switch (site.kind) {
        case Site::Kind::Shop:
            return Of(town.pizzaShop.zone);
        case Site::Kind::ShopSlot:
            return Of(town.pizzaShop.slot.zone);
        case Site::Kind::Garage:
            return Of(town.upgradeGarage.zone);
        case Site::Kind::Rv:
            return Of(town.caravanRV.zone);
        case Site::Kind::RvSlot:
            return Of(town.caravanRV.slot.zone);
        case Site::Kind::Vendor:
            return Of(town.vendor.unlockZone);
        case Site::Kind::Picnic:
            return Of(town.picnicCaravan.counterZone);
        case Site::Kind::Building:
            for (const BuiltBuilding& b : town.buildings)
                if (b.layout->id == site.id) return Of(b.zone);
            return std::nullopt;
        case Site::Kind::Area:
            for (const BuiltArea& a : town.areas)
                if (a.layout->id == site.id) return Of(a.unlockZone);
            return std::nullopt;
        case Site::Kind::Point:
            return SiteZone{nullptr, {site.x, 0.0f, site.z}};
    }
    return std::nullopt;
}

}  // namespace scenario
