#include <string>

#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/Scene.h"
#include "game/data/Constants.h"
#include "game/data/GameSettings.h"
#include "game/town/TownBuilder.h"

namespace {
// Where a building's visitors stand, in front of its door (local +z).
constexpr glm::vec3 kBuildingServicePoint{0, 0, 8};
constexpr glm::vec3 kUnlockZoneSize{5, 2, 5};
constexpr float kRailHeight = 1.2f;
constexpr float kRailThickness = 0.3f;
}  // namespace

BuiltArea TownBuilder::BuildArea(const TownArea& area) {
    BuiltArea built;
    built.layout = &area;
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

    // Rails along the barrier's edges show what the lock keeps closed.
    const glm::vec3 half = area.size * 0.5f;
    const glm::vec3 c{area.center.x, kRailHeight / 2, area.center.z};
    const struct {
        glm::vec3 position, size;
    } rails[] = {{c + glm::vec3(0, 0, half.z), {area.size.x, kRailHeight, kRailThickness}},
                 {c - glm::vec3(0, 0, half.z), {area.size.x, kRailHeight, kRailThickness}},
                 {c + glm::vec3(half.x, 0, 0), {kRailThickness, kRailHeight, area.size.z}},
                 {c - glm::vec3(half.x, 0, 0), {kRailThickness, kRailHeight, area.size.z}}};
    for (const auto& rail : rails) {
        GameObject& object = Placed(built.priceTag.lock->transform(), "Rail", rail.position, 0);
        object.transform().SetLocalScale(rail.size);
        ShowMesh(object, libraries_.meshes.Get("Box"), {libraries_.materials.Get("Barrier")});
    }
    built.showTarget = &Placed(origin, "ShowTarget", area.show.target, 0).transform();
    return built;
}

BuiltBuilding TownBuilder::BuildBuilding(const TownBuilding& building) {
    BuiltBuilding built;
    built.layout = &building;
    built.object =
        &Placed(*root_, "Building " + std::to_string(building.id), building.position, building.yaw);
    Transform& origin = built.object->transform();
    built.meshFilter = &built.object->AddComponent<MeshFilter>();
    built.meshRenderer = &built.object->AddComponent<MeshRenderer>();
    ShowBuildingLook(built);
    built.zone = Zone(origin, "Zone", Constants::Tags::Building, kBuildingServicePoint + glm::vec3(0, 1, 0),
                      {6, 2, 5});
    built.vendorZone =
        Zone(origin, "VendorZone", Constants::Tags::VendorBuilding, {0, 1.5f, 13}, {12, 3, 16});
    built.indicator = Indicator(origin, kBuildingServicePoint + glm::vec3(0, 0.05f, 0), 3.5f);
    built.priceTag = PriceTag(origin, kBuildingServicePoint + glm::vec3(0, 1.4f, 0));
    built.customer = &Child(origin, "Customer", {0, 0, 6});
    return built;
}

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
        const Bounds& bounds = mesh->GetBounds();
        AddSolid(*building.object, bounds.Center(), bounds.Size());
        return;
    }
}
