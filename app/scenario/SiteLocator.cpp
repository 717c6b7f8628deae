/*
 * Maps a parsed site to a zone of the built town. Named sites read a fixed member of the town,
 * buildings and areas are searched by their layout id, and a point gets a zone made around it.
 */
#include "app/scenario/SiteLocator.h"

#include "game/town/BuiltTown.h"

namespace scenario {
std::optional<SiteZone> Locate(const BuiltTown& town, const Site& site) {
    switch (site.kind) {
        case Site::Kind::Shop:
            return SiteZone::Of(town.pizzaShop.zone);
        case Site::Kind::ShopSlot:
            return SiteZone::Of(town.pizzaShop.slot.zone);
        case Site::Kind::Garage:
            return SiteZone::Of(town.upgradeGarage.zone);
        case Site::Kind::Rv:
            return SiteZone::Of(town.caravanRV.zone);
        case Site::Kind::RvSlot:
            return SiteZone::Of(town.caravanRV.slot.zone);
        case Site::Kind::Vendor:
            return SiteZone::Of(town.vendor.unlockZone);
        case Site::Kind::Picnic:
            return SiteZone::Of(town.picnicCaravan.counterZone);
        case Site::Kind::Building:
            for (const BuiltBuilding& b : town.buildings)
                if (b.layout->id == site.id) return SiteZone::Of(b.zone);
            // An id with no match ends here and does not run on into the area search.
            return std::nullopt;
        case Site::Kind::Area:
            for (const BuiltArea& a : town.areas)
                if (a.layout->id == site.id) return SiteZone::Of(a.unlockZone);
            return std::nullopt;
        case Site::Kind::Point:
            // A script gives only X and Z, so the height is set to 0.
            return SiteZone::Around({site.x, 0.0f, site.z});
    }
    return std::nullopt;
}

}  // namespace scenario
