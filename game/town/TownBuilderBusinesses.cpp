/*
 * Builds the town's business sites: the pizza shop, upgrade garage, caravan RV, picnic caravan and
 * vendor. Each builder places the site's object at its layout position, gives it a look, adds the
 * zones, markers and points that site needs, and returns pointers to them in a plain struct. Fixed
 * offsets are local with +z as the front, so they turn with the site, while seats, hire slots and
 * spawn points from the layout are world positions.
 */
#include <string>

#include "engine/math/Rotation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/GameLayers.h"
#include "game/data/Constants.h"
#include "game/data/GameSettings.h"
#include "game/town/TownBuilder.h"

namespace {
// The service point of a shop-like site, in front of its door (local +z).
constexpr glm::vec3 kFrontPoint{0, 0, 8};
// Holds the flat ring sprites just off the ground, since two surfaces in one plane would flicker.
constexpr glm::vec3 kAboveGround{0, 0.05f, 0};
// Half the height of the 2-unit-high zones it is used with, so they span y 0 to 2; a taller zone
// needs a larger lift to keep its floor at the ground.
constexpr glm::vec3 kZoneLift{0, 1, 0};
}  // namespace

BuiltPizzaShop TownBuilder::BuildPizzaShop(const TownLayout& layout) {
    const TownPizzaShop& shop = layout.pizzaShop;
    BuiltPizzaShop built;
    built.layout = &shop;
    built.object = &Placed(*root_, "PizzaShop", shop.position, shop.yaw);
    Transform& origin = built.object->transform();
    Look(*built.object, "PizzaShop");
    AddSolid(*built.object, {0, 2.5f, 0}, {12, 5, 10});
    // The solid ends at z 5 and this zone covers z 5 to 11, so it starts right at the front wall
    // and has the indicator, at z 8, in its middle.
    built.zone = Zone(origin, "Zone", Constants::Tags::PizzaShop, kFrontPoint + kZoneLift, {8, 2, 6});
    built.indicator = Indicator(origin, kFrontPoint + kAboveGround, 4);
    // The order has to be kept: the k-th hired courier starts at point k, and one hired later
    // through the panel starts at the first.
    for (std::size_t i = 0; i < shop.courierSpawnPoints.size(); ++i) {
        const TownPoint& point = shop.courierSpawnPoints[i];
        built.courierSpawnPoints.push_back(
            &Placed(origin, "CourierSpawnPoint" + std::to_string(i), point.position, point.yaw).transform());
    }
    built.slot = HireSlot(origin, "PizzaShopSlot", Constants::Tags::PizzaShopSlot, shop.slot);
    built.slotAreaIndex = AreaIndex(layout, shop.slotArea);
    return built;
}

BuiltUpgradeGarage TownBuilder::BuildUpgradeGarage(const TownUpgradeGarage& garage) {
    BuiltUpgradeGarage built;
    built.object = &Placed(*root_, "UpgradeGarage", garage.position, garage.yaw);
    Transform& origin = built.object->transform();
    Look(*built.object, "UpgradeGarage");
    AddSolid(*built.object, {0, 3, 0}, {12, 6, 10});
    // Covers z 5.5 to 10.5, half a unit clear of the solid, which ends at z 5.
    built.zone = Zone(origin, "Zone", Constants::Tags::UpgradeGarage, kFrontPoint + kZoneLift, {6, 2, 5});
    built.indicator = Indicator(origin, kFrontPoint + kAboveGround, 3.5f);
    return built;
}

BuiltCaravanRV TownBuilder::BuildCaravanRV(const TownLayout& layout) {
    const TownCaravanRV& rv = layout.caravanRV;
    BuiltCaravanRV built;
    built.layout = &rv;
    built.object = &Placed(*root_, "CaravanRV", rv.position, rv.yaw);
    Transform& origin = built.object->transform();
    Look(*built.object, "CaravanRV");
    AddSolid(*built.object, {0, 1.65f, 0}, {4.6f, 3.3f, 9});
    // The RV is shallower than the shop: its solid ends at z 4.5, and a 5-deep zone centred here
    // starts just beyond it, at z 5.
    const glm::vec3 front{0, 0, 7.5f};
    built.zone = Zone(origin, "Zone", Constants::Tags::CaravanRV, front + kZoneLift, {6, 2, 5});
    built.indicator = Indicator(origin, front + kAboveGround, 3.5f);
    GameObject& marker = Child(origin, "CanGetMoney", {0, 4.3f, 0});
    // A world rotation, so the coin faces the default camera view whatever the RV's yaw. It floats
    // one unit above the 3.3-high solid.
    marker.transform().SetRotation(math::FromEuler(settings_.cameraEulerAngles));
    SpriteRenderer& coin = marker.AddComponent<SpriteRenderer>();
    coin.SetSprite("Coin");
    coin.SetSize({1.5f, 1.5f});
    built.canGetMoneySprite = &marker;
    for (std::size_t i = 0; i < rv.seats.size(); ++i)
        built.customers.push_back(BuildRVSeat(origin, "CaravanRVCustomer" + std::to_string(i), rv.seats[i]));
    for (std::size_t i = 0; i < rv.courierSpawnPoints.size(); ++i) {
        const TownPoint& point = rv.courierSpawnPoints[i];
        built.courierSpawnPoints.push_back(
            &Placed(origin, "CourierSpawnPoint" + std::to_string(i), point.position, point.yaw).transform());
    }
    built.slot = HireSlot(origin, "CaravanRVSlot", Constants::Tags::CaravanRVSlot, rv.slot);
    built.areaIndex = AreaIndex(layout, rv.area);
    return built;
}

// The customer faces its table (local +z); couriers pull up behind the chair, inside the
// customer's zone.
BuiltRVSeat TownBuilder::BuildRVSeat(Transform& rv, std::string_view name, const TownPoint& seat) {
    // Chair, figure, table, zone and indicator all hang from this object, so moving a seat in the
    // layout moves the whole set.
    GameObject& customer = Placed(rv, name, seat.position, seat.yaw);
    customer.SetTag(std::string(Constants::Tags::CaravanRVCustomer));
    Transform& place = customer.transform();
    Look(Child(place, "Chair", {0, 0, 0}), "Chair");
    GameObject& figure = Child(place, "Figure", {0, 0, 0});
    Look(figure, "SeatedCustomer");
    GameObject& table = Child(place, "Table", {0, 0, 1.0f});
    Look(table, "CafeTable");
    BuiltRVSeat built;
    built.zone = ZoneOn(customer, kZoneLift, {2, 2, 2}, true);
    built.figure = &figure.transform();
    // Two points on the same table: stackHolder at the table's origin and tableTop 0.95 above it.
    built.stackHolder = &Child(table.transform(), "StackHolder", {0, 0, 0}).transform();
    built.tableTop = &Child(table.transform(), "TableTop", {0, 0.95f, 0}).transform();
    built.indicator = Indicator(place, glm::vec3(0, 0, -1.1f) + kAboveGround, 1.6f);
    return built;
}

BuiltPicnicCaravan TownBuilder::BuildPicnicCaravan(const TownLayout& layout) {
    const TownPicnicCaravan& picnic = layout.picnicCaravan;
    BuiltPicnicCaravan built;
    built.layout = &picnic;
    built.object = &Placed(*root_, "PicnicCaravan", picnic.position, picnic.yaw);
    Transform& origin = built.object->transform();
    Look(*built.object, "PicnicCaravan");
    AddSolid(*built.object, {0, 1.6f, 0}, {7, 3.2f, 4});
    // Tag and trigger go on this separate object, which keeps them off the caravan, whose own
    // collider is the solid.
    GameObject& counter = Placed(origin, "Counter", picnic.counter, picnic.yaw);
    counter.SetTag(std::string(Constants::Tags::PicnicCaravan));
    built.counterZone = ZoneOn(counter, kZoneLift, {4, 2, 3}, true);
    // The same object as the zone, so this point is the floor centre of the trigger box.
    built.pizzaGetTransform = &counter.transform();
    // Yaw 0 is a world yaw here, so this point and the entrance do not turn with the caravan.
    built.spawnPoint = &Placed(origin, "SpawnPoint", picnic.spawnPoint, 0).transform();
    built.entranceTransform = &Placed(origin, "Entrance", picnic.entrance, 0).transform();
    for (std::size_t i = 0; i < picnic.seats.size(); ++i) {
        const TownSeat& seat = picnic.seats[i];
        GameObject& sitPoint = Placed(origin, "SitPoint" + std::to_string(i), seat.position, seat.yaw);
        const char* look = seat.picnicTable ? "PicnicBench" : "Chair";
        Look(Child(sitPoint.transform(), look, {0, 0, 0}), look);
        // The furniture is a child and the list holds its parent, in layout order, so sitPoints[i]
        // belongs to picnic.seats[i].
        built.sitPoints.push_back(&sitPoint);
    }
    built.areaIndex = AreaIndex(layout, picnic.area);
    return built;
}

BuiltVendor TownBuilder::BuildVendor(const TownVendor& vendor) {
    BuiltVendor built;
    built.layout = &vendor;
    built.object = &Placed(*root_, "Vendor", vendor.position, vendor.yaw);
    Transform& origin = built.object->transform();
    // Its own child, so the unlock clip can pulse the look without resizing the vendor's colliders.
    built.visuals = &Child(origin, "Visuals", {0, 0, 0});
    Look(*built.visuals, "StreetVendor");
    // The zone reaches out in front of the cart, over the indicator where the rider stands.
    built.unlockZone = Zone(origin, "UnlockZone", Constants::Tags::Vendor, glm::vec3(0, 0, 2.2f) + kZoneLift,
                            {4.5f, 2, 4.6f});
    // The ring spans z 1.1 to 4.1, inside the unlock zone's z -0.1 to 4.5; moving one means
    // checking the other.
    built.indicator = Indicator(origin, glm::vec3(0, 0, 2.6f) + kAboveGround, 3);
    built.priceTag = PriceTag(origin, {0, 1.6f, 2.6f});
    built.object->SetLayer(GameLayers::Vendor);
    // The zone's collider lives on a child object, so that object is given the layer as well.
    built.unlockZone.object->SetLayer(GameLayers::Vendor);
    return built;
}
