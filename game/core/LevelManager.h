#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/GameData/PlayerData.h"
#include "game/data/GameData/StaffData.h"
#include "game/data/GameData/VendorData.h"
#include "game/data/IRecordSaver.h"

class Area;
class Building;
class CaravanRV;
class CaravanRVCourierAI;
class CourierAI;
class OPrefabInfo;
class PicnicCaravan;
class PizzaShop;
class PlayerController;
class Transform;
class UpgradeGarage;
class VendorAI;
struct GameSettings;

// Brings the level to its saved state at start-up (records loaded or created, sites, rider and
// businesses set up in a fixed order), keeps the registry of what was spawned into the level,
// and limits the money pick-ups lying in the scene. Holds the player, staff and vendor records;
// they change only through SaveData, which writes their files at once.
class LevelManager : public Component, public IRecordSaver {
  public:
    LevelManager() : Component(Ticks::Update) {}

    // Third in the start order: settings, ClearLevel, SetLevel, then the analytics session.
    void Initialize();
    void ClearLevel();
    void SetLevel();
    void CreateLevel();

    // The money limit.
    void Update() override;

    void SaveData(const GameData::PlayerData& data) override;
    void SaveData(const GameData::StaffData& data, std::string_view DataName, bool isCaravan) override;
    void SaveData(const GameData::AreaData& data) override;
    void SaveData(const GameData::BuildingData& data) override;
    void SaveData(const GameData::VendorData& data) override;

    const GameData::StaffData& StaffData() const { return staffData; }
    const GameData::PlayerData& PlayerData() const { return playerData; }
    const ::GameSettings& GameSettings() const { return *gameSettings; }
    const std::vector<Area*>& Areas() const { return areas; }
    const GameData::VendorData& VendorData() const { return vendorData; }
    ::VendorAI* VendorAI() const { return vendorAI; }
    const std::vector<Building*>& Buildings() const { return buildings; }
    const GameData::StaffData& CaravanRVStaffData() const { return caravanRVStaffData; }

    PlayerController* CurrentPlayer() const { return currentPlayer; }
    void SetCurrentPlayer(PlayerController* player) { currentPlayer = player; }
    PizzaShop* CurrentPizzaShop() const { return currentPizzaShop; }
    void SetCurrentPizzaShop(PizzaShop* shop) { currentPizzaShop = shop; }
    std::vector<CourierAI*>& HiredCouriers() { return hiredCouriers; }
    Transform* LevelParent() const { return levelParent; }
    void SetLevelParent(Transform* parent) { levelParent = parent; }
    std::vector<Transform*>& CurrentObjects() { return currentObjects; }
    CaravanRV* CurrentCaravanRV() const { return currentCaravanRV; }
    void SetCurrentCaravanRV(CaravanRV* rv) { currentCaravanRV = rv; }
    UpgradeGarage* CurrentUpgradeGarage() const { return currentUpgradeGarage; }
    void SetCurrentUpgradeGarage(UpgradeGarage* garage) { currentUpgradeGarage = garage; }
    PicnicCaravan* CurrentPicnicCaravan() const { return currentPicnicCaravan; }
    void SetCurrentPicnicCaravan(PicnicCaravan* picnic) { currentPicnicCaravan = picnic; }

    // Pooled objects spawned into the level: pizza boxes until eaten, money until collected.
    std::vector<Transform*> currentObjects;
    // Set in the scene.
    Transform* levelParent = nullptr;
    PlayerController* currentPlayer = nullptr;
    ::VendorAI* vendorAI = nullptr;
    PizzaShop* currentPizzaShop = nullptr;
    CaravanRV* currentCaravanRV = nullptr;
    UpgradeGarage* currentUpgradeGarage = nullptr;
    PicnicCaravan* currentPicnicCaravan = nullptr;
    std::vector<CourierAI*> hiredCouriers;
    std::vector<CaravanRVCourierAI*> hiredCaravanRVCouriers;  // nothing adds to it
    std::vector<Building*> buildings;                         // in scene order
    std::vector<Area*> areas;                                 // in scene order; never empty
    // The records, loaded or created by SetLevel.
    GameData::StaffData staffData;
    GameData::StaffData caravanRVStaffData;
    GameData::PlayerData playerData;
    GameData::VendorData vendorData;
    const ::GameSettings* gameSettings = nullptr;
    // Money pick-ups lying uncollected in the scene, oldest first.
    std::vector<OPrefabInfo*> currentMoneys;

  private:
    // `repair(record)` mends a parsed record where its intent is plain and says what it mended
    // (see SaveRecordRepair); `problemOf(record)` then names what makes it unusable, or gives
    // nothing.
    template <class Record, class Repair, class ProblemOf>
    std::optional<Record> LoadRecord(std::string_view fileName, const Repair& repair,
                                     const ProblemOf& problemOf);
    void WriteRecord(std::string_view fileName, const std::string& json);
    void SetAreas();
    void SetBuildings();
};
