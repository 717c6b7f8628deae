#include "game/town/Area.h"

void Area::Initialize(const GameSettings& gameSettings, GameData::AreaData AreaData) {
    settings = &gameSettings;
    areaData = std::move(AreaData);
    id = areaData.id;
    isUnlocked = areaData.isUnlocked;
    Name = areaData.Name.value_or("");
}
