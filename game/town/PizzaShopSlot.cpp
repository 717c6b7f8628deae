/*
 * Decides whether the courier hire spot is open and applies that to its label, zone and character
 * together. The state is worked out afresh from the staff record and the area on each reset, so a
 * reset must follow a change to either.
 */
#include "game/town/PizzaShopSlot.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/audio/Vibrator.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/Constants.h"
#include "game/staff/HireSpotText.h"
#include "game/staff/HireUI.h"
#include "game/town/Area.h"
#include "game/ui/UIManager.h"
#include "game/util/Extensions.h"

void PizzaShopSlot::Initialize(PizzaShop* pizzaShop) {
    controller = pizzaShop;
    ResetBehaviour();
}

void PizzaShopSlot::ResetBehaviour() {
    const bool allHired = CheckIsAllStaffsHired();
    // With two of three staff hired and the area unlocked this is true; hiring the third makes it
    // false.
    const bool open = !allHired && areaToUnlock->isUnlocked;
    // The label may be null; the zone and character are used unchecked.
    if (hireLabel) ShowHireLabel(*hireLabel, allHired, areaToUnlock);
    col->SetEnabled(open);
    hireMeCharacter->gameObject().SetActive(open);
    if (open) hireMeCharacter->Play(Constants::Game::AnimationKeywords::HireMe);
}

bool PizzaShopSlot::CheckIsAllStaffsHired() const {
    std::vector<bool> hired;
    for (const Structs::StaffProperty& staff : GameManager::Instance()->LevelManager().StaffData().staffDatas)
        hired.push_back(staff.isUnlocked);
    return Extensions::IsAllBooleansTrue(hired);
}

void PizzaShopSlot::PlayerEntered() {
    isInside = true;
    GameManager::Instance()->UIManager().pizzaShopHireUI->Show();
    Vibrator::Vibrate();
}
