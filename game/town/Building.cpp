#include "game/town/Building.h"

void Building::Initialize(const GameSettings& gameSettings, GameData::BuildingData BuildingData) {
    settings = &gameSettings;
    buildingData = std::move(BuildingData);
    id = buildingData.id;
    isUnlocked = buildingData.isUnlocked;
    Name = buildingData.Name.value_or("");
}
