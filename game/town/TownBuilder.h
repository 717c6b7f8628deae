#pragma once
#include <glm/vec3.hpp>
#include <string_view>

#include "game/town/BuiltTown.h"
#include "game/town/LookBuilder.h"

class GameObject;
class Scene;
class Transform;
struct GameSettings;

// Turns the town's layout into scene objects: the ground, roads, pavements, walls and props
// with their looks; every site's object with its zones, indicator, lock, price label and the
// points its owner needs. Site components are not added here: each site's owner adds its
// component to the object BuiltTown hands out (see TownSiteWiring).
class TownBuilder {
  public:
    // Buildings show their looks from the settings; price labels face the camera's default
    // view (cameraEulerAngles).
    TownBuilder(Scene& scene, const LookLibraries& libraries, const GameSettings& settings);

    // The layout must outlive the scene: BuiltTown points into it.
    BuiltTown Build(const TownLayout& layout);

  private:
    void BuildFabric(const TownLayout& layout);
    void BuildProp(const TownProp& prop);
    BuiltArea BuildArea(const TownArea& area);
    BuiltBuilding BuildBuilding(const TownBuilding& building);
    BuiltPizzaShop BuildPizzaShop(const TownLayout& layout);
    BuiltUpgradeGarage BuildUpgradeGarage(const TownUpgradeGarage& garage);
    BuiltCaravanRV BuildCaravanRV(const TownLayout& layout);
    BuiltRVSeat BuildRVSeat(Transform& rv, std::string_view name, const TownPoint& seat);
    BuiltPicnicCaravan BuildPicnicCaravan(const TownLayout& layout);
    BuiltVendor BuildVendor(const TownVendor& vendor);

    // A child at a local position, turned by `yaw` about the up axis.
    GameObject& Child(Transform& parent, std::string_view name, glm::vec3 localPosition, float yaw = 0);
    // A child placed at a world position and yaw.
    GameObject& Placed(Transform& parent, std::string_view name, glm::vec3 position, float yaw);
    TownZone Zone(Transform& parent, std::string_view name, std::string_view tag, glm::vec3 localCenter,
                  glm::vec3 size, bool trigger = true);
    // A box collider on the object itself.
    TownZone ZoneOn(GameObject& object, glm::vec3 center, glm::vec3 size, bool trigger);
    BuiltIndicator Indicator(Transform& parent, glm::vec3 localPosition, float size);
    BuiltPriceTag PriceTag(Transform& parent, glm::vec3 localPosition);
    // What the scene shows before the site's record is known; the site sets it from the record.
    void ShowLockedLook(const BuiltPriceTag& tag, bool locked);
    BuiltHireSlot HireSlot(Transform& parent, std::string_view name, std::string_view tag,
                           const TownPoint& slot);
    // Rails on posts from one ground point to another.
    void Fence(Transform& parent, glm::vec3 from, glm::vec3 to);
    // A flat box showing a material, sized by its scale.
    GameObject& Slab(Transform& parent, std::string_view name, const TownBox& box);
    void Look(GameObject& object, std::string_view look);
    // The building's look from the settings, and its walls as a solid.
    void ShowBuildingLook(const BuiltBuilding& building);
    void AddSolid(GameObject& object, glm::vec3 center, glm::vec3 size);
    std::size_t AreaIndex(const TownLayout& layout, int areaId) const;

    Scene& scene_;
    const LookLibraries& libraries_;
    const GameSettings& settings_;
    // The town being built.
    BuiltTown* town_ = nullptr;
    Transform* root_ = nullptr;
};
