/*
 * Adds the shop and hire slot components to objects the town builder made, and fills their
 * references from the built records. The areas must be wired first, since the slot takes its area
 * from the level's list by index.
 */
#include "game/town/PizzaShopWiring.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/LevelManager.h"
#include "game/data/Constants.h"
#include "game/town/BuiltTown.h"
#include "game/town/PizzaShop.h"
#include "game/town/PizzaShopSlot.h"

namespace {
// Green where the rider has room for another box, red where its stack is full.
InteractionSpriteParameters ShopIndicatorTargets() {
    // The exit values keep their defaults, so the marker rests white at scale 1 and grows to 1.2
    // when entered.
    InteractionSpriteParameters targets;
    targets.enteredColorEnough = {0.35f, 0.9f, 0.4f, 1};
    targets.enteredColorNotEnough = {0.95f, 0.35f, 0.3f, 1};
    targets.enteredLocalScale = {1.2f, 1.2f, 1.2f};
    return targets;
}

PizzaShopSlot& WireSlot(const BuiltHireSlot& built, Area& areaToUnlock) {
    PizzaShopSlot& slot = built.object->AddComponent<PizzaShopSlot>();
    slot.col = built.zone.collider;
    Animator& character = built.hireMeCharacter->AddComponent<Animator>();
    // PizzaShopSlot plays this state by name when it opens, so the name must come from the same
    // constant.
    character.AddState(std::string(Constants::Game::AnimationKeywords::HireMe));
    slot.hireMeCharacter = &character;
    slot.areaToUnlock = &areaToUnlock;
    slot.hireLabel = built.label;
    return slot;
}
}  // namespace

PizzaShop& WirePizzaShop(const BuiltPizzaShop& built, LevelManager& level) {
    PizzaShop& shop = built.object->AddComponent<PizzaShop>();
    shop.indicator.interactionIndicatorTransform = built.indicator.transform;
    shop.indicator.interactionIndicatorSprite = built.indicator.sprite;
    shop.indicator.interactionParameters = ShopIndicatorTargets();
    shop.courierSpawnPoints = built.courierSpawnPoints;
    // An index beyond the level's areas throws here; the level's list must keep the built areas'
    // order.
    shop.slot = &WireSlot(built.slot, *level.areas.at(built.slotAreaIndex));
    level.SetCurrentPizzaShop(&shop);
    return shop;
}
