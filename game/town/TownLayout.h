/*
 * Holds a town as plain data and tells the JSON layer how to fill it. The structs nest by value
 * into TownLayout, and the JsonRecord specialisation for a struct pairs its fields with the member
 * names of the town file. ReadTownLayout fills a layout through these tables and then looks for
 * missing members itself, because a default left in a field looks the same as a value that was
 * read. A new field therefore needs its struct member, its table entry and, if a town cannot do
 * without it, a name in the reader's shapes.
 */
#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/platform/json/JsonRecord.h"

// The town as its designers place it (content/town.json). Positions are world positions,
// yaw is degrees about the up axis (0 faces +z), sizes are full extents.

// A flat or solid box of the town's fabric: the ground, a road, a pavement, a wall.
struct TownBox {
    glm::vec3 center{0, 0, 0};
    // Half of each extent lies on either side of the center: center x 10 with size x 4 covers x 8
    // to 12.
    glm::vec3 size{1, 1, 1};
    std::string look;
};

// A decoration: a tree, a bench, a lamp post...
struct TownProp {
    std::string look;
    glm::vec3 position{0, 0, 0};
    float yaw = 0;
    float scale = 1;
    bool solid = true;  // riders and walkers go around it
};

// A point with a facing: a spawn point, a seat, a hire slot.
struct TownPoint {
    glm::vec3 position{0, 0, 0};
    float yaw = 0;
};

// The camera visit after an area's unlock.
struct TownShow {
    glm::vec3 target{0, 0, 0};
    glm::vec3 offset{0, 0, 0};
    float duration = 0;
    float smoothSpeed = 0;
};

// The id is what pizzaShop.slotArea, caravanRV.area and picnicCaravan.area refer to, so it must be
// unique among areas and not negative. Renumbering an area means changing those references too;
// its place in the list does not matter to them.
struct TownArea {
    int id = 0;
    std::string name;
    bool unlocked = false;  // as placed: matters for a fresh save only
    glm::vec3 center{0, 0, 0};
    glm::vec3 size{1, 1, 1};  // the barrier's box
    TownPoint unlockPad;
    TownShow show;
};

// Building ids are checked apart from area ids, so building 3 and area 3 can both exist. The file
// may leave out yaw and unlocked, which gives a locked building with its door towards world +z.
struct TownBuilding {
    int id = 0;
    std::string name;  // selects the look in the settings
    glm::vec3 position{0, 0, 0};
    float yaw = 0;  // the door faces local +z
    bool unlocked = false;
};

// The shop itself belongs to no area; only its hire slot depends on one, through slotArea. The
// reader rejects a shop without courier spawn points.
struct TownPizzaShop {
    glm::vec3 position{0, 0, 0};
    float yaw = 0;
    std::vector<TownPoint> courierSpawnPoints;
    TownPoint slot;
    int slotArea = 0;  // the area that opens the hire slot
};

struct TownUpgradeGarage {
    glm::vec3 position{0, 0, 0};
    float yaw = 0;
};

// A TownPoint with one more flag. It is a separate type so that picnicTable is accepted on picnic
// seats but reported as an unknown member on the caravan RV's seats, which are plain points.
struct TownSeat {
    glm::vec3 position{0, 0, 0};
    float yaw = 0;
    bool picnicTable = false;
};

// The area must name an existing TownArea. Its default, 0, can be a real id, so the reader insists
// that the member is present rather than trusting the value.
struct TownCaravanRV {
    int area = 0;
    glm::vec3 position{0, 0, 0};
    float yaw = 0;
    int minimumMoneyToGet = 0;
    // The member must be present, but CheckLists accepts it empty, unlike courierSpawnPoints
    // below.
    std::vector<TownPoint> seats;  // one seated customer each
    std::vector<TownPoint> courierSpawnPoints;
    TownPoint slot;
};

// The spawn point, entrance and counter are bare positions without a yaw; only the caravan and its
// seats have a facing.
struct TownPicnicCaravan {
    int area = 0;
    glm::vec3 position{0, 0, 0};
    float yaw = 0;
    glm::vec3 spawnPoint{0, 0, 0};
    glm::vec3 entrance{0, 0, 0};
    glm::vec3 counter{0, 0, 0};
    std::vector<TownSeat> seats;
};

struct TownVendor {
    glm::vec3 position{0, 0, 0};
    float yaw = 0;
    std::vector<glm::vec3> waypoints;  // the walking loop, visited in order
};

// The single sites are values, not optionals, so a site missing from the file would still exist
// here, at the origin. The reader's required list is what catches that.
struct TownLayout {
    std::string name;
    TownBox ground;
    std::vector<TownBox> roads;
    std::vector<TownBox> pavements;
    std::vector<TownBox> walls;
    std::vector<TownProp> props;
    TownPoint rider;
    std::vector<TownArea> areas;
    std::vector<TownBuilding> buildings;
    TownPizzaShop pizzaShop;
    TownUpgradeGarage upgradeGarage;
    TownCaravanRV caravanRV;
    TownPicnicCaravan picnicCaravan;
    TownVendor vendor;
};

// The quoted names are the file format and the member pointers are the code, so a field can be
// renamed without touching town files, but changing a string breaks them. A field left out of its
// table cannot be set from the file: the reader asks for unknown members to be reported.
template <>
struct JsonRecord<TownBox> {
    static constexpr auto members = std::tuple{
        JsonField{"center", &TownBox::center},
        JsonField{"size", &TownBox::size},
        JsonField{"look", &TownBox::look},
    };
};

template <>
struct JsonRecord<TownProp> {
    static constexpr auto members = std::tuple{
        JsonField{"look", &TownProp::look},   JsonField{"position", &TownProp::position},
        JsonField{"yaw", &TownProp::yaw},     JsonField{"scale", &TownProp::scale},
        JsonField{"solid", &TownProp::solid},
    };
};

// An explicit specialisation must be declared before the first use that would instantiate the
// general template, so keep these tables in this header, next to the structs they describe.
template <>
struct JsonRecord<TownPoint> {
    static constexpr auto members = std::tuple{
        JsonField{"position", &TownPoint::position},
        JsonField{"yaw", &TownPoint::yaw},
    };
};

template <>
struct JsonRecord<TownShow> {
    static constexpr auto members = std::tuple{
        JsonField{"target", &TownShow::target},
        JsonField{"offset", &TownShow::offset},
        JsonField{"duration", &TownShow::duration},
        JsonField{"smoothSpeed", &TownShow::smoothSpeed},
    };
};

template <>
struct JsonRecord<TownArea> {
    static constexpr auto members = std::tuple{
        JsonField{"id", &TownArea::id},
        JsonField{"name", &TownArea::name},
        JsonField{"unlocked", &TownArea::unlocked},
        JsonField{"center", &TownArea::center},
        JsonField{"size", &TownArea::size},
        JsonField{"unlockPad", &TownArea::unlockPad},
        JsonField{"show", &TownArea::show},
    };
};

template <>
struct JsonRecord<TownBuilding> {
    static constexpr auto members = std::tuple{
        JsonField{"id", &TownBuilding::id},
        JsonField{"name", &TownBuilding::name},
        JsonField{"position", &TownBuilding::position},
        JsonField{"yaw", &TownBuilding::yaw},
        JsonField{"unlocked", &TownBuilding::unlocked},
    };
};

template <>
struct JsonRecord<TownPizzaShop> {
    static constexpr auto members = std::tuple{
        JsonField{"position", &TownPizzaShop::position},
        JsonField{"yaw", &TownPizzaShop::yaw},
        JsonField{"courierSpawnPoints", &TownPizzaShop::courierSpawnPoints},
        JsonField{"slot", &TownPizzaShop::slot},
        JsonField{"slotArea", &TownPizzaShop::slotArea},
    };
};

template <>
struct JsonRecord<TownUpgradeGarage> {
    static constexpr auto members = std::tuple{
        JsonField{"position", &TownUpgradeGarage::position},
        JsonField{"yaw", &TownUpgradeGarage::yaw},
    };
};

template <>
struct JsonRecord<TownSeat> {
    static constexpr auto members = std::tuple{
        JsonField{"position", &TownSeat::position},
        JsonField{"yaw", &TownSeat::yaw},
        JsonField{"picnicTable", &TownSeat::picnicTable},
    };
};

template <>
struct JsonRecord<TownCaravanRV> {
    static constexpr auto members = std::tuple{
        JsonField{"area", &TownCaravanRV::area},
        JsonField{"position", &TownCaravanRV::position},
        JsonField{"yaw", &TownCaravanRV::yaw},
        JsonField{"minimumMoneyToGet", &TownCaravanRV::minimumMoneyToGet},
        JsonField{"seats", &TownCaravanRV::seats},
        JsonField{"courierSpawnPoints", &TownCaravanRV::courierSpawnPoints},
        JsonField{"slot", &TownCaravanRV::slot},
    };
};

template <>
struct JsonRecord<TownPicnicCaravan> {
    static constexpr auto members = std::tuple{
        JsonField{"area", &TownPicnicCaravan::area},
        JsonField{"position", &TownPicnicCaravan::position},
        JsonField{"yaw", &TownPicnicCaravan::yaw},
        JsonField{"spawnPoint", &TownPicnicCaravan::spawnPoint},
        JsonField{"entrance", &TownPicnicCaravan::entrance},
        JsonField{"counter", &TownPicnicCaravan::counter},
        JsonField{"seats", &TownPicnicCaravan::seats},
    };
};

template <>
struct JsonRecord<TownVendor> {
    static constexpr auto members = std::tuple{
        JsonField{"position", &TownVendor::position},
        JsonField{"yaw", &TownVendor::yaw},
        JsonField{"waypoints", &TownVendor::waypoints},
    };
};

// The top level of the file. The name, roads, pavements, walls and props may be absent; the other
// members are required by the reader.
template <>
struct JsonRecord<TownLayout> {
    using L = TownLayout;
    static constexpr auto members = std::tuple{
        JsonField{"name", &L::name},
        JsonField{"ground", &L::ground},
        JsonField{"roads", &L::roads},
        JsonField{"pavements", &L::pavements},
        JsonField{"walls", &L::walls},
        JsonField{"props", &L::props},
        JsonField{"rider", &L::rider},
        JsonField{"areas", &L::areas},
        JsonField{"buildings", &L::buildings},
        JsonField{"pizzaShop", &L::pizzaShop},
        JsonField{"upgradeGarage", &L::upgradeGarage},
        JsonField{"caravanRV", &L::caravanRV},
        JsonField{"picnicCaravan", &L::picnicCaravan},
        JsonField{"vendor", &L::vendor},
    };
};
