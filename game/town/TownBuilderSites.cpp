/*
 * Builds areas and buildings, along with the fences, building looks and locked look they use. Both
 * kinds of site place their object first, then the zones, indicator and price tag, and finish by
 * setting the locked look from the layout's unlocked flag. An area's fence hangs from the lock of
 * its price tag, so ShowLockedLook hides fence and price together. A building's mesh, materials
 * and walls are found in the settings by the name the layout gives.
 */
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/Scene.h"
#include "game/core/GameLayers.h"
#include "game/data/Constants.h"
#include "game/data/GameSettings.h"
#include "game/town/TownBuilder.h"

namespace {
// Where a building's visitors stand, in front of its door (local +z).
constexpr glm::vec3 kBuildingServicePoint{0, 0, 8};
constexpr glm::vec3 kUnlockZoneSize{5, 2, 5};
constexpr float kPostSpacing = 5.0f;
}  // namespace

BuiltArea TownBuilder::BuildArea(const TownArea& area) {
    BuiltArea built;
    built.layout = &area;
    // The object sits at ground height under the area's centre and the centre's own height goes to
    // the barrier: with center.y 2 the barrier box is centred 2 above the object.
    built.object = &Placed(*root_, "Area " + area.name, {area.center.x, 0, area.center.z}, 0);
    Transform& origin = built.object->transform();
    // Solid while locked; the area switches it once its record is known.
    built.barrier =
        Zone(origin, "Barrier", Constants::Tags::Area, {0, area.center.y, 0}, area.size, area.unlocked);

    GameObject& pad = Placed(origin, "UnlockPad", area.unlockPad.position, area.unlockPad.yaw);
    built.unlockZone =
        Zone(pad.transform(), "UnlockZone", Constants::Tags::AreaUnlock, {0, 1, 0}, kUnlockZoneSize);
    built.indicator = Indicator(pad.transform(), {0, 0.05f, 0}, 4);
    built.priceTag = PriceTag(pad.transform(), {0, 1.4f, 0});

    // A low fence along the barrier's edges shows what the lock keeps closed.
    const glm::vec3 half = area.size * 0.5f;
    const glm::vec3 center{area.center.x, 0, area.center.z};
    const glm::vec3 corners[] = {
        center + glm::vec3(-half.x, 0, -half.z), center + glm::vec3(half.x, 0, -half.z),
        center + glm::vec3(half.x, 0, half.z), center + glm::vec3(-half.x, 0, half.z)};
    // The corners run round the rectangle in order, and (i + 1) % 4 joins the last one, 3, back to
    // 0.
    for (int i = 0; i < 4; ++i) Fence(built.priceTag.lock->transform(), corners[i], corners[(i + 1) % 4]);
    built.showTarget = &Placed(origin, "ShowTarget", area.show.target, 0).transform();
    ShowLockedLook(built.priceTag, !area.unlocked);
    // Ring and unlock zone are not under the lock, so ShowLockedLook does not reach them and they
    // are switched here.
    built.indicator.transform->gameObject().SetActive(!area.unlocked);
    built.unlockZone.collider->SetEnabled(!area.unlocked);
    return built;
}

BuiltBuilding TownBuilder::BuildBuilding(const TownBuilding& building) {
    BuiltBuilding built;
    built.layout = &building;
    built.object =
        &Placed(*root_, "Building " + std::to_string(building.id), building.position, building.yaw);
    Transform& origin = built.object->transform();
    // Both components must exist before ShowBuildingLook, which sets the mesh and materials
    // through these pointers.
    built.meshFilter = &built.object->AddComponent<MeshFilter>();
    built.meshRenderer = &built.object->AddComponent<MeshRenderer>();
    ShowBuildingLook(built);
    built.zone = Zone(origin, "Zone", Constants::Tags::Building, kBuildingServicePoint + glm::vec3(0, 1, 0),
                      {6, 2, 5});
    // Much deeper than the zone above: z 5 to 21 against 5.5 to 10.5. The two overlap in front of
    // the door, and their tags tell them apart.
    built.vendorZone =
        Zone(origin, "VendorZone", Constants::Tags::VendorBuilding, {0, 1.5f, 13}, {12, 3, 16});
    built.indicator = Indicator(origin, kBuildingServicePoint + glm::vec3(0, 0.05f, 0), 3.5f);
    built.priceTag = PriceTag(origin, kBuildingServicePoint + glm::vec3(0, 1.4f, 0));
    built.customer = &Child(origin, "Customer", {0, 0, 6});
    // The two zones are child objects with their own colliders, so each is listed beside the
    // building itself.
    for (GameObject* object : {built.object, built.zone.object, built.vendorZone.object})
        object->SetLayer(GameLayers::Building);
    ShowLockedLook(built.priceTag, !building.unlocked);
    return built;
}

// The first look with the building's name is used. With no such look, or one without a mesh, the
// building is left with an empty mesh filter and no solid; CheckBuildingLooks reports both cases.
void TownBuilder::ShowBuildingLook(const BuiltBuilding& building) {
    for (const BuildingProperties& look : settings_.buildingProperties) {
        const Structs::BuildingProperty& property = look.buildingProperties;
        if (property.Name != building.layout->name) continue;
        if (!property.mesh) return;
        const std::shared_ptr<const Mesh> mesh = libraries_.meshes.Get(*property.mesh);
        MeshRenderer::Materials materials;
        for (const std::string& material : property.materials)
            materials.push_back(libraries_.materials.Get(material));
        building.meshFilter->SetSharedMesh(mesh);
        building.meshRenderer->SetSharedMaterials(std::move(materials));
        // The solid is the mesh's bounding box, shifted by the bounds' centre because a mesh need
        // not be centred on its origin.
        const Bounds& bounds = mesh->GetBounds();
        AddSolid(*building.object, bounds.Center(), bounds.Size());
        return;
    }
}

void TownBuilder::Fence(Transform& parent, glm::vec3 from, glm::vec3 to) {
    const glm::vec3 along = to - from;
    const float length = glm::length(along);
    // atan2(x, z) measures from +z towards +x: a side along +z gets 0 and one along +x gets 90.
    // That lays the rail's local z, scaled to `length` below, along the side.
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    for (float height : {0.45f, 0.95f}) {
        GameObject& rail = Placed(parent, "Rail", (from + to) * 0.5f + glm::vec3(0, height, 0), yaw);
        rail.transform().SetLocalScale({0.12f, 0.12f, length});
        ShowMesh(rail, libraries_.meshes.Get("Box"), {libraries_.materials.Get("Barrier")});
    }
    // Counts gaps, not posts: a side of 23 gives 4 gaps of 5.75 and so 5 posts. A side of 3 gives
    // 0, raised to 1, which keeps a post at both ends and avoids a division by zero in the loop.
    const int posts = std::max(1, static_cast<int>(length / kPostSpacing));
    for (int i = 0; i <= posts; ++i) {
        const glm::vec3 foot = from + along * (static_cast<float>(i) / static_cast<float>(posts));
        // A post 1.1 high centred at 0.55 stands on the ground and rises past the upper rail at
        // 0.95.
        GameObject& post = Placed(parent, "Post", foot + glm::vec3(0, 0.55f, 0), yaw);
        post.transform().SetLocalScale({0.22f, 1.1f, 0.22f});
        ShowMesh(post, libraries_.meshes.Get("Box"), {libraries_.materials.Get("WallWhite")});
    }
}

void TownBuilder::ShowLockedLook(const BuiltPriceTag& tag, bool locked) {
    tag.lock->SetActive(locked);
    tag.priceText->gameObject().SetActive(locked);
    tag.priceSprite->gameObject().SetActive(locked);
}
