/*
 * Turns the plain objects the town builder made into a working caravan RV by adding components and
 * pointing them at each other. WireCaravanRV drives it: it sets up the RV first, because the
 * customers keep a pointer to it, then the seats, then the hire slot, and registers the RV with
 * the level last. No Initialize is called here, so the parts are connected but not started.
 */
#include "game/caravan/CaravanRVWiring.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/caravan/CaravanRV.h"
#include "game/caravan/CaravanRVCustomer.h"
#include "game/caravan/CaravanRVSlot.h"
#include "game/core/LevelManager.h"
#include "game/data/Constants.h"
#include "game/stacking/Stacker.h"
#include "game/town/BuiltTown.h"

namespace {
// Green once the till is full and can be collected, red before.
InteractionSpriteParameters TillIndicatorTargets() {
    // Fields not named here keep the defaults of InteractionSpriteParameters.
    InteractionSpriteParameters targets;
    targets.enteredColorEnough = {0.35f, 0.9f, 0.4f, 1};
    targets.enteredColorNotEnough = {0.95f, 0.35f, 0.3f, 1};
    targets.enteredLocalScale = {1.2f, 1.2f, 1.2f};
    return targets;
}

CaravanRVCustomer& WireCustomer(const BuiltRVSeat& seat, CaravanRV& rv) {
    // The pile and the customer share the seat's zone object, while the animator goes on the
    // figure's own object.
    GameObject& object = *seat.zone.object;
    Stacker& pile = object.AddComponent<Stacker>();
    pile.SetStackHolder(seat.stackHolder);
    pile.SetFollowTarget(seat.tableTop);
    Animator& character = seat.figure->gameObject().AddComponent<Animator>();
    character.AddState(std::string(CaravanRVCustomer::SitState));
    character.AddState(std::string(Constants::Game::AnimationKeywords::SitEat));
    // The interaction parameters stay at their defaults, since the customer does not animate its
    // indicator.
    CaravanRVCustomer& customer = object.AddComponent<CaravanRVCustomer>();
    customer.interactionIndicatorTransform = seat.indicator.transform;
    customer.interactionIndicatorSprite = seat.indicator.sprite;
    customer.caravanRV = &rv;
    customer.stacker = &pile;
    customer.animator = &character;
    return customer;
}

CaravanRVSlot& WireSlot(const BuiltHireSlot& built) {
    // The slot's controller stays null here; CaravanRVSlot::Initialize sets it.
    CaravanRVSlot& slot = built.object->AddComponent<CaravanRVSlot>();
    slot.col = built.zone.collider;
    Animator& character = built.hireMeCharacter->AddComponent<Animator>();
    character.AddState(std::string(Constants::Game::AnimationKeywords::HireMe));
    slot.hireMeCharacter = &character;
    slot.hireLabel = built.label;
    return slot;
}
}  // namespace

CaravanRV& WireCaravanRV(const BuiltCaravanRV& built, LevelManager& level) {
    CaravanRV& rv = built.object->AddComponent<CaravanRV>();
    rv.indicator.interactionIndicatorTransform = built.indicator.transform;
    rv.indicator.interactionIndicatorSprite = built.indicator.sprite;
    rv.indicator.interactionParameters = TillIndicatorTargets();
    rv.courierSpawnPoints = built.courierSpawnPoints;
    rv.canGetMoneySprite = &built.canGetMoneySprite->transform();
    rv.minimumMoneyToGet = built.layout->minimumMoneyToGet;
    for (const BuiltRVSeat& seat : built.customers) rv.customers.push_back(&WireCustomer(seat, rv));
    rv.slot = &WireSlot(built.slot);
    // Last, so the level manager is handed an RV that already has its customers and slot.
    level.SetCurrentCaravanRV(&rv);
    return rv;
}
