#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/data/GameData/AreaData.h"

struct GameSettings;

// One area of the town: the part the level's start-up reads and hands the saved record to.
// The area's owner adds its lock, barrier, unlock zone and unlock routine.
class Area : public Component {
  public:
    // Called once by the level's start-up with the saved or default record.
    void Initialize(const GameSettings& gameSettings, GameData::AreaData AreaData);

    GameData::AreaData& AreaData() { return areaData; }

    // Set in the scene, then replaced from the record.
    std::string Name;
    int id = 0;
    bool isUnlocked = false;

    const GameSettings* settings = nullptr;
    GameData::AreaData areaData;
};
