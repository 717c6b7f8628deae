#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "game/town/TownLayout.h"

class BoxCollider;
class GameObject;
class MeshFilter;
class MeshRenderer;
class SpriteRenderer;
class TextLabel3D;
class Transform;

// The scene objects the town builder made, per site, with the layout entry each came from.
// A site's owner adds its component to `object` and reads its references from here (the
// references "set in the scene"). Every pointer is set; objects live as long as the scene.

// A box volume on its own object: a trigger zone or a solid. `collider` is the box.
struct TownZone {
    GameObject* object = nullptr;
    // In the object's space: the object's scale applies.
    glm::vec3 center{0, 0, 0};
    glm::vec3 size{1, 1, 1};
    bool trigger = true;
    BoxCollider* collider = nullptr;
};

// The flat marker in front of a site (where to stand); its sprite is tinted.
struct BuiltIndicator {
    Transform* transform = nullptr;
    SpriteRenderer* sprite = nullptr;
};

// What a site that can be bought shows while locked.
struct BuiltPriceTag {
    GameObject* lock = nullptr;  // the padlock, and an area's fence rails
    TextLabel3D* priceText = nullptr;
    SpriteRenderer* priceSprite = nullptr;
};

struct BuiltArea {
    const TownArea* layout = nullptr;
    GameObject* object = nullptr;
    TownZone barrier;     // mainCollider, tag "Area": solid while locked
    TownZone unlockZone;  // unlockCollider, tag "AreaUnlock"
    BuiltIndicator indicator;
    BuiltPriceTag priceTag;
    Transform* showTarget = nullptr;  // the camera visit's target after the unlock
};

struct BuiltBuilding {
    const TownBuilding* layout = nullptr;
    GameObject* object = nullptr;
    MeshFilter* meshFilter = nullptr;  // receives the look's mesh
    MeshRenderer* meshRenderer = nullptr;
    TownZone zone;        // tag "Building": delivering and buying
    TownZone vendorZone;  // tag "VendorBuilding": the vendor passing by
    BuiltIndicator indicator;
    BuiltPriceTag priceTag;
    GameObject* customer = nullptr;  // at the door, facing the street
};

// A hire spot beside a business: its trigger and the character asking to be hired.
struct BuiltHireSlot {
    GameObject* object = nullptr;
    TownZone zone;  // col
    GameObject* hireMeCharacter = nullptr;
    TextLabel3D* label = nullptr;  // over the spot, facing the camera
};

struct BuiltPizzaShop {
    const TownPizzaShop* layout = nullptr;
    GameObject* object = nullptr;
    TownZone zone;  // tag "PizzaShop"
    BuiltIndicator indicator;
    std::vector<Transform*> courierSpawnPoints;
    BuiltHireSlot slot;             // tag "PizzaShopSlot"
    std::size_t slotAreaIndex = 0;  // into BuiltTown::areas: the area that opens the slot
};

struct BuiltUpgradeGarage {
    GameObject* object = nullptr;
    TownZone zone;  // tag "UpgradeGarage"
    BuiltIndicator indicator;
};

// A seat at the caravan RV: the customer sitting there, the table its pizzas pile on and the
// point beside it where couriers hand them over.
struct BuiltRVSeat {
    TownZone zone;                     // on the customer's object, tag "CaravanRVCustomer"
    Transform* figure = nullptr;       // the seated customer's model
    Transform* stackHolder = nullptr;  // on the table
    Transform* tableTop = nullptr;     // where the bottom box rests
    BuiltIndicator indicator;          // at the hand-over point; never animated
};

struct BuiltCaravanRV {
    const TownCaravanRV* layout = nullptr;
    GameObject* object = nullptr;
    TownZone zone;  // tag "CaravanRV"
    BuiltIndicator indicator;
    std::vector<BuiltRVSeat> customers;  // one per seat
    std::vector<Transform*> courierSpawnPoints;
    BuiltHireSlot slot;  // tag "CaravanRVSlot"
    GameObject* canGetMoneySprite = nullptr;
    std::size_t areaIndex = 0;
};

struct BuiltPicnicCaravan {
    const TownPicnicCaravan* layout = nullptr;
    GameObject* object = nullptr;
    TownZone counterZone;  // tag "PicnicCaravan"
    Transform* spawnPoint = nullptr;
    Transform* entranceTransform = nullptr;
    Transform* pizzaGetTransform = nullptr;
    std::vector<GameObject*> sitPoints;  // with the seat's layout entry at the same index
    std::size_t areaIndex = 0;
};

struct BuiltVendor {
    const TownVendor* layout = nullptr;
    GameObject* object = nullptr;   // tag "Vendor" on its unlock zone
    GameObject* visuals = nullptr;  // the person with the pushcart
    TownZone unlockZone;
    BuiltIndicator indicator;
    BuiltPriceTag priceTag;
};

struct BuiltTown {
    GameObject* root = nullptr;
    GameObject* player = nullptr;  // tag "Player", at the rider's start
    TownZone ground;
    std::vector<TownZone> solids;  // what riders and walkers go around: walls, buildings, props
    std::vector<BuiltArea> areas;  // in the file's order
    std::vector<BuiltBuilding> buildings;
    BuiltPizzaShop pizzaShop;
    BuiltUpgradeGarage upgradeGarage;
    BuiltCaravanRV caravanRV;
    BuiltPicnicCaravan picnicCaravan;
    BuiltVendor vendor;
};
