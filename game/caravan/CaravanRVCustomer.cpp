/*
 * Drives a seated customer through an endless cycle of sitting, ordering, paying and eating.
 * AskPizza is the main coroutine and waits on two values changed elsewhere: needPizza, which
 * GetPizza counts down, and eating, which Update reads off the pile. Eat starts a second coroutine
 * that empties the pile, and that releases the last wait of the first.
 */
#include "game/caravan/CaravanRVCustomer.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/caravan/CaravanRV.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/Constants.h"
#include "game/data/GameSettings.h"
#include "game/stacking/Stacker.h"

namespace {
CaravanRV& CurrentRV() {
    return *GameManager::Instance()->LevelManager().CurrentCaravanRV();
}
}  // namespace

void CaravanRVCustomer::Initialize() {
    // The leading :: is needed because the member function Stacker hides the class name here.
    if (!stacker) stacker = gameObject().GetComponent<::Stacker>();
    StopRoutine(askRoutine);
    // An eating routine left from the previous cycle would otherwise unstack boxes alongside the
    // new one.
    StopRoutine(eatRoutine);
    askRoutine = StartRoutine(AskPizza());
}

Routine CaravanRVCustomer::AskPizza() {
    const GameSettings& settings = GameManager::Instance()->LevelManager().GameSettings();
    Random& random = scene().GetRandom();
    for (;;) {
        Animate(SitState);
        const float wait =
            random.Range(settings.buildingMinWaitForAskPizza, settings.buildingMaxWaitForAskPizza);
        const int order =
            random.Range(settings.buildingMinPizzaCountToAsk, settings.buildingMaxPizzaCountToAsk);
        co_await WaitSeconds{wait};
        needPizza = order;
        totalNeed = order;
        Ask();
        // Testing for zero or less also lets through an order of 0 and a delivery beyond the
        // order.
        co_await WaitUntil([this] { return needPizza <= 0; });
        Eat();
        // A courier normally took it off the list when it chose this customer.
        LeaveWaitingList();
        co_await WaitUntil([this] { return !eating; });
    }
}

void CaravanRVCustomer::Ask() {
    caravanRV->customersThatAsksPizza.push_back(this);
    std::vector<CaravanRVCustomer*>& waiting = CurrentRV().customersThatAsksPizza;
    // When caravanRV is also the level's current RV, the search finds the entry just pushed and
    // adds no second one.
    if (std::ranges::find(waiting, this) == waiting.end()) waiting.push_back(this);
}

void CaravanRVCustomer::LeaveWaitingList() {
    std::vector<CaravanRVCustomer*>& waiting = CurrentRV().customersThatAsksPizza;
    if (const auto listed = std::ranges::find(waiting, this); listed != waiting.end()) waiting.erase(listed);
}

void CaravanRVCustomer::Eat() {
    Pay();
    Animate(Constants::Game::AnimationKeywords::SitEat);
    eatRoutine = StartRoutine(EatRoutine());
}

void CaravanRVCustomer::Pay() {
    // Uses totalNeed because needPizza has been counted down by now: an order of 4 takes a till of
    // 3 to 7.
    CurrentRV().currentMoney += totalNeed;
}

Routine CaravanRVCustomer::EatRoutine() {
    while (!stacker->Stacks().empty()) {
        co_await WaitSeconds{EatDuration};
        // The pile may have been emptied during the wait, and calling back() on an empty one is
        // undefined.
        if (stacker->Stacks().empty()) co_return;
        // The box eaten goes back to the pool.
        stacker->Unstack(*stacker->Stacks().back(), true);
    }
}

void CaravanRVCustomer::Animate(std::string_view key) {
    animator->Play(key);
}

void CaravanRVCustomer::Update() {
    // True from the first box delivered, so it can hold while the rest of the order is still on
    // its way.
    eating = !stacker->Stacks().empty();
}
