/*
 * Compares the town layout with the settings and the loaded looks, meshes and materials by name,
 * and turns each mismatch into a JsonFault instead of stopping at the first. CheckTownContent runs
 * small checks one after another over a shared FaultList, which puts the file name in front of
 * each message, and hands the list back at the end. The libraries must be filled before the call,
 * since a name not yet registered counts as missing.
 */
#include "game/town/TownContentCheck.h"

#include <string>

#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "game/data/SettingsAssets.h"

namespace {

class FaultList {
  public:
    FaultList(std::string_view fileName) : file_(fileName) {}
    void Add(const std::string& entry, const std::string& problem) {
        // The entry is stored by itself and again inside the message: with the file
        // content/town.json, a bad ground look starts with "content/town.json: ground.look: no
        // material named".
        faults_.push_back({entry, file_ + ": " + entry + ": " + problem});
    }
    // Moves the list out, so it belongs at the end of a check, after the last Add.
    std::vector<JsonFault> Take() { return std::move(faults_); }

  private:
    std::string file_;
    std::vector<JsonFault> faults_;
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

const Structs::BuildingProperty* FindLook(const GameSettings& settings, const std::string& name) {
    // Exact, case-sensitive match; when two looks share a name, the first in the settings wins.
    // The result points into the settings and stays valid only while that list is unchanged.
    for (const BuildingProperties& look : settings.buildingProperties)
        if (look.buildingProperties.Name == name) return &look.buildingProperties;
    return nullptr;
}

void CheckBuildingLooks(const TownLayout& layout, const GameSettings& settings,
                        const LookLibraries& libraries, FaultList& faults) {
    for (std::size_t i = 0; i < layout.buildings.size(); ++i) {
        const TownBuilding& building = layout.buildings[i];
        const std::string entry =
            "buildings[" + std::to_string(i) + "] (id " + std::to_string(building.id) + ")";
        const Structs::BuildingProperty* look = FindLook(settings, building.name);
        if (!look) {
            faults.Add(entry,
                       "no look named " + Quoted(building.name) + " in the settings' buildingProperties");
            continue;
        }
        // A look with no mesh at all is caught by the first test, before the optional is
        // dereferenced; the message then shows empty quotes. The materials are still checked
        // afterwards, so one run can report both.
        if (!look->mesh || !libraries.meshes.Contains(*look->mesh))
            faults.Add(entry, "the look " + Quoted(building.name) + " names the mesh " +
                                  Quoted(look->mesh.value_or("")) + ", which does not exist");
        for (const std::string& material : look->materials)
            if (!libraries.materials.Find(material))
                faults.Add(entry, "the look " + Quoted(building.name) + " names the material " +
                                      Quoted(material) + ", which does not exist");
    }
}

void CheckBoxLooks(const std::vector<TownBox>& boxes, const std::string& field,
                   const LookLibraries& libraries, FaultList& faults) {
    // Faults carry the zero-based index: a bad third road is reported as roads[2].look.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!libraries.materials.Find(boxes[i].look))
            faults.Add(field + "[" + std::to_string(i) + "].look",
                       "no material named " + Quoted(boxes[i].look));
}

void CheckPropLooks(const TownLayout& layout, const LookLibraries& libraries, FaultList& faults) {
    for (std::size_t i = 0; i < layout.props.size(); ++i)
        if (!libraries.looks.Find(layout.props[i].look))
            faults.Add("props[" + std::to_string(i) + "].look",
                       "no look named " + Quoted(layout.props[i].look));
}

void CheckSpawnPoints(const std::string& field, std::size_t points, std::size_t slots, FaultList& faults) {
    // Spare points pass: 5 points for 4 slots are fine, while 3 points for 4 slots give a single
    // fault with both counts.
    if (points < slots)
        faults.Add(field, "needs a courier spawn point for each of the " + std::to_string(slots) +
                              " staff slots, found " + std::to_string(points));
}

}  // namespace

std::vector<JsonFault> CheckLockedMaterial(const SettingsAssets& assets, const LookLibraries& libraries,
                                           std::string_view fileName) {
    FaultList faults(fileName);
    const std::string& locked = assets.gameSettings.lockedMat;
    if (!locked.empty() && !libraries.materials.Find(locked))
        faults.Add("gameSettings.lockedMat", "no material named " + Quoted(locked));
    return faults.Take();
}

TownSites SitesOf(const TownLayout& layout) {
    TownSites sites;
    for (const TownBuilding& building : layout.buildings) sites.buildingIds.push_back(building.id);
    for (const TownArea& area : layout.areas) sites.areaIds.push_back(area.id);
    return sites;
}

std::vector<JsonFault> CheckTownContent(const TownLayout& layout, const SettingsAssets& assets,
                                        const LookLibraries& libraries, std::string_view fileName) {
    FaultList faults(fileName);
    const GameSettings& settings = assets.gameSettings;
    CheckBuildingLooks(layout, settings, libraries, faults);
    if (!libraries.materials.Find(layout.ground.look))
        faults.Add("ground.look", "no material named " + Quoted(layout.ground.look));
    CheckBoxLooks(layout.roads, "roads", libraries, faults);
    CheckBoxLooks(layout.pavements, "pavements", libraries, faults);
    CheckBoxLooks(layout.walls, "walls", libraries, faults);
    CheckPropLooks(layout, libraries, faults);
    // Both businesses are measured against the same staff list, so one more staff entry in the
    // settings calls for another point at each business that has none to spare.
    const std::size_t slots = settings.staffProperties.staffDatas.size();
    CheckSpawnPoints("pizzaShop.courierSpawnPoints", layout.pizzaShop.courierSpawnPoints.size(), slots,
                     faults);
    CheckSpawnPoints("caravanRV.courierSpawnPoints", layout.caravanRV.courierSpawnPoints.size(), slots,
                     faults);
    return faults.Take();
}
