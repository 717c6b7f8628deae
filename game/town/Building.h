#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/data/GameData/BuildingData.h"

struct GameSettings;

// One customer building: the part the level's start-up reads and hands the saved record to.
// The building's owner adds its look, lock, order cycle and customer.
class Building : public Component {
  public:
    // Called by the level's start-up with the saved or default record.
    void Initialize(const GameSettings& gameSettings, GameData::BuildingData BuildingData);

    // Set in the scene, then replaced from the record.
    std::string Name;
    int id = 0;
    bool isUnlocked = false;

    const GameSettings* settings = nullptr;
    GameData::BuildingData buildingData;
};
