/*
 * Adds the PicnicCaravan component to the built object, fills in its scene references and seats,
 * and then makes it the level's current caravan.
 */
#include "game/picnic/PicnicCaravanWiring.h"

#include "engine/scene/GameObject.h"
#include "game/core/LevelManager.h"
#include "game/picnic/PicnicCaravan.h"
#include "game/picnic/SitPoint.h"
#include "game/town/BuiltTown.h"

PicnicCaravan& WirePicnicCaravan(const BuiltPicnicCaravan& built, LevelManager& level) {
    PicnicCaravan& caravan = built.object->AddComponent<PicnicCaravan>();
    caravan.areaToUnlock = level.areas.at(built.areaIndex);
    caravan.spawnPoint = built.spawnPoint;
    caravan.pizzaGetTransform = built.pizzaGetTransform;
    caravan.entranceTransform = built.entranceTransform;
    for (std::size_t i = 0; i < built.sitPoints.size(); ++i) {
        SitPoint& seat = built.sitPoints[i]->AddComponent<SitPoint>();
        // Layout seat i describes sit point i, so both lists need the same order and the layout at
        // least as many entries.
        seat.isPicnicTable = built.layout->seats[i].picnicTable;
        caravan.sitPoints.push_back(&seat);
    }
    level.SetCurrentPicnicCaravan(&caravan);
    return caravan;
}
