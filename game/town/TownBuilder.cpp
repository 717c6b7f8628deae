/*
 * Turns a town layout into scene objects and returns pointers to them, ready for gameplay
 * components to be added. Build makes the ground and walls, then props, areas, buildings, the
 * single sites and the player, under one root that stays inactive until the end. Child and Placed
 * make the objects, Zone and ZoneOn give them boxes, and Indicator, PriceTag and HireSlot assemble
 * the markers that sites share. While Build runs, town_ points at the result so that helpers can
 * add the ground and solids to it directly.
 */
#include "game/town/TownBuilder.h"

#include <string>

#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/Scene.h"
#include "game/core/GameLayers.h"
#include "game/data/Constants.h"
#include "game/data/GameSettings.h"
#include "game/town/TownSprites.h"

namespace {
constexpr float kPriceFontSize = 1.1f;
constexpr glm::vec4 kPriceColor{1, 1, 1, 1};
// The price starts just right of its coin and reads on a dark card, whatever lies behind; the
// padlock floats high enough above that the camera never sees it over the digits.
constexpr float kPadlockHeight = 2.6f;
// Both offsets run along the camera's right from the tag's point. The coin is 0.9 wide, so it ends
// at -0.75 and leaves a gap of 0.2 before the price.
constexpr float kCoinOffset = -1.2f;
constexpr float kPriceOffset = -0.55f;
constexpr glm::vec2 kBackingSize{4.5f, 1.45f};        // room for four characters, "1.5K"
// Half the card's width is 2.25, so it spans -1.3 to 3.2 from the price's start and also backs the
// coin, whose left edge lies at -1.1.
constexpr glm::vec3 kBackingCentre{0.95f, 0, 0.02f};  // from the price's start, just behind it
constexpr glm::vec4 kBackingColour{0.1f, 0.1f, 0.14f, 0.7f};
// Over the spot's middle, above a standing figure's head.
constexpr glm::vec3 kHireLabelPosition{0, 2.6f, 0};
}  // namespace

TownBuilder::TownBuilder(Scene& scene, const LookLibraries& libraries, const GameSettings& settings)
    : scene_(scene), libraries_(libraries), settings_(settings) {}

BuiltTown TownBuilder::Build(const TownLayout& layout) {
    // Registered first, because the markers and price tags below pick their sprites by name.
    RegisterTownSprites(scene_.System<SpriteLibrary>());
    BuiltTown town;
    // AddSolid and BuildFabric write through this pointer, so they work only during Build.
    town_ = &town;
    town.root = &scene_.CreateObject(layout.name.empty() ? "Town" : layout.name);
    // Built inactive, so every collider enters the physics world once, with its final layer.
    town.root->SetActive(false);
    root_ = &town.root->transform();
    BuildFabric(layout);
    for (const TownProp& prop : layout.props) BuildProp(prop);
    // Pushed in layout order, so an index from AreaIndex fits this list as well.
    for (const TownArea& area : layout.areas) town.areas.push_back(BuildArea(area));
    for (const TownBuilding& building : layout.buildings) town.buildings.push_back(BuildBuilding(building));
    town.pizzaShop = BuildPizzaShop(layout);
    town.upgradeGarage = BuildUpgradeGarage(layout.upgradeGarage);
    town.caravanRV = BuildCaravanRV(layout);
    town.picnicCaravan = BuildPicnicCaravan(layout);
    town.vendor = BuildVendor(layout.vendor);
    town.player = &Placed(*root_, "Player", layout.rider.position, layout.rider.yaw);
    town.player->SetTag(std::string(Constants::Tags::Player));
    town.player->SetLayer(GameLayers::Player);
    town.root->SetActive(true);
    // The pointer refers to a local, so it is cleared before that local goes out of scope.
    town_ = nullptr;
    return town;
}

void TownBuilder::BuildFabric(const TownLayout& layout) {
    // A slab's scale sizes it, so its solid is the unit box.
    town_->ground = ZoneOn(Slab(*root_, "Ground", layout.ground), {0, 0, 0}, {1, 1, 1}, false);
    // Roads and pavements get no collider; the ground's box lies under the whole town's physics
    // and only walls join the solids.
    for (const TownBox& road : layout.roads) Slab(*root_, "Road", road);
    for (const TownBox& pavement : layout.pavements) Slab(*root_, "Pavement", pavement);
    for (const TownBox& wall : layout.walls) AddSolid(Slab(*root_, "Wall", wall), {0, 0, 0}, {1, 1, 1});
}

void TownBuilder::BuildProp(const TownProp& prop) {
    GameObject& object = Placed(*root_, prop.look, prop.position, prop.yaw);
    object.transform().SetLocalScale(glm::vec3(prop.scale));
    Look(object, prop.look);
    if (!prop.solid) return;
    // The size is unscaled, as the object's scale applies to the collider too. Half the height as
    // centre rests the box on the prop's origin: a height of 2 spans 0 to 2, or 0 to 3 at scale
    // 1.5.
    const glm::vec3 size = libraries_.looks.Find(prop.look)->solidSize;
    AddSolid(object, {0, size.y / 2, 0}, size);
}

void TownBuilder::AddSolid(GameObject& object, glm::vec3 center, glm::vec3 size) {
    town_->solids.push_back(ZoneOn(object, center, size, false));
}

// Position and yaw are relative to the parent, so the child follows the parent's turn and scale.
GameObject& TownBuilder::Child(Transform& parent, std::string_view name, glm::vec3 localPosition, float yaw) {
    GameObject& object = scene_.CreateObject(std::string(name), &parent);
    object.transform().SetLocalPositionAndRotation(localPosition, math::AngleAxis(yaw, math::Up));
    return object;
}

// Position and yaw are in world space, unlike Child, so layout coordinates hold whatever the
// parent's own placement.
GameObject& TownBuilder::Placed(Transform& parent, std::string_view name, glm::vec3 position, float yaw) {
    GameObject& object = scene_.CreateObject(std::string(name), &parent);
    object.transform().SetPositionAndRotation(position, math::AngleAxis(yaw, math::Up));
    return object;
}

TownZone TownBuilder::Zone(Transform& parent, std::string_view name, std::string_view tag,
                           glm::vec3 localCenter, glm::vec3 size, bool trigger) {
    // The zone gets an object of its own so that it can carry its own tag. The offset goes into
    // that object's position, which is why the box itself is centred on zero.
    GameObject& object = Child(parent, name, localCenter);
    object.SetTag(std::string(tag));
    return ZoneOn(object, {0, 0, 0}, size, trigger);
}

TownZone TownBuilder::ZoneOn(GameObject& object, glm::vec3 center, glm::vec3 size, bool trigger) {
    BoxCollider& collider = object.AddComponent<BoxCollider>(size, center);
    collider.SetTrigger(trigger);
    return {&object, center, size, trigger, &collider};
}

BuiltIndicator TownBuilder::Indicator(Transform& parent, glm::vec3 localPosition, float size) {
    GameObject& object = Child(parent, "InteractionIndicator", localPosition);
    // Lying flat, read from above.
    object.transform().SetLocalRotation(math::FromEuler({90, 0, 0}));
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite("Ring");
    // The size goes to the sprite and not the transform, because InteractionIndicator eases the
    // transform's local scale. A marker of size 3 entered at scale 1.2 shows 3.6 wide.
    sprite.SetSize({size, size});
    return {&object.transform(), &sprite};
}

BuiltPriceTag TownBuilder::PriceTag(Transform& parent, glm::vec3 localPosition) {
    const glm::quat facing = math::FromEuler(settings_.cameraEulerAngles);
    // The camera's right in world space, so coin and price line up on screen however the site is
    // turned.
    const glm::vec3 right = facing * math::Right;
    // Lock, price and coin are siblings, so each can be shown or hidden without the others.
    GameObject& lock = Child(parent, "Lock", localPosition);
    GameObject& padlock = Child(lock.transform(), "Padlock", {0, kPadlockHeight, 0});
    padlock.transform().SetRotation(facing);
    Look(padlock, "Padlock");

    GameObject& text = Child(parent, "UnlockPriceText", localPosition);
    // Child has already placed the text at the tag's point; its world position is read back and
    // shifted, and the world rotation overrides the parent's yaw.
    text.transform().SetPositionAndRotation(text.transform().Position() + right * kPriceOffset, facing);
    TextLabel3D& label = text.AddComponent<TextLabel3D>();
    label.SetFontSize(kPriceFontSize);
    label.SetColor(kPriceColor);
    label.SetBold(true);
    label.SetAlignment(LineAlignment::Left);
    label.SetSortingOrder(1);
    // A child of the price, so it hides with it once the site is bought.
    SpriteRenderer& backing =
        Child(text.transform(), "Backing", kBackingCentre).AddComponent<SpriteRenderer>();
    backing.SetSprite("RoundedRect");
    backing.SetSize(kBackingSize);
    backing.SetColor(kBackingColour);

    GameObject& icon = Child(parent, "UnlockPriceSprite", localPosition);
    icon.transform().SetPositionAndRotation(icon.transform().Position() + right * kCoinOffset, facing);
    SpriteRenderer& sprite = icon.AddComponent<SpriteRenderer>();
    sprite.SetSprite("Coin");
    sprite.SetSize({0.9f, 0.9f});
    sprite.SetSortingOrder(1);
    return {&lock, &label, &sprite};
}

BuiltHireSlot TownBuilder::HireSlot(Transform& parent, std::string_view name, std::string_view tag,
                                    const TownPoint& slot) {
    GameObject& object = Placed(parent, name, slot.position, slot.yaw);
    object.SetTag(std::string(tag));
    GameObject& marker = Child(object.transform(), "SlotMarker", {0, 0.05f, 0});
    marker.transform().SetLocalRotation(math::FromEuler({90, 0, 0}));
    SpriteRenderer& ring = marker.AddComponent<SpriteRenderer>();
    // The marker matches the 3.5 by 3.5 footprint of the trigger below, so the rider sees where
    // the zone reaches.
    ring.SetSprite("RoundedRect");
    ring.SetSize({3.5f, 3.5f});
    // At 2.4 to the side the figure stands outside the zone, whose half width is 1.75.
    GameObject& character = Child(object.transform(), "HireMeCharacter", {2.4f, 0, 0});
    Look(character, "Person");
    GameObject& sign = Child(object.transform(), "HireLabel", kHireLabelPosition);
    sign.transform().SetRotation(math::FromEuler(settings_.cameraEulerAngles));
    TextLabel3D& label = sign.AddComponent<TextLabel3D>();
    label.SetFontSize(kPriceFontSize);
    label.SetColor(kPriceColor);
    label.SetBold(true);
    // The trigger sits on the tagged object itself. Its box is 2 high and centred at 1, so it
    // spans from the ground to 2.
    return {&object, ZoneOn(object, {0, 1, 0}, {3.5f, 2, 3.5f}, true), &character, &label};
}

GameObject& TownBuilder::Slab(Transform& parent, std::string_view name, const TownBox& box) {
    GameObject& object = Child(parent, name, box.center);
    // The shared box mesh is stretched by scale, which children and colliders on the slab inherit.
    object.transform().SetLocalScale(box.size);
    ShowMesh(object, libraries_.meshes.Get("Box"), {libraries_.materials.Get(box.look)});
    return object;
}

void TownBuilder::Look(GameObject& object, std::string_view look) {
    AddLook(object, look, libraries_);
}

// Returns a position in the list, not an id: with area ids 10, 20 and 30, asking for 20 gives 1.
// If an id occurs twice, the first one wins.
std::size_t TownBuilder::AreaIndex(const TownLayout& layout, int areaId) const {
    for (std::size_t i = 0; i < layout.areas.size(); ++i)
        if (layout.areas[i].id == areaId) return i;
    return 0;  // the reader has checked every reference
}
