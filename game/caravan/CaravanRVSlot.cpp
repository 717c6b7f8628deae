/*
 * Keeps the hire spot's trigger, character and label in step with the RV staff record, and opens
 * the hire panel when the rider is let in. Nothing here watches that record, so ResetBehaviour has
 * to run again after a hire before the spot can close.
 */
#include "game/caravan/CaravanRVSlot.h"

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
#include "game/ui/UIManager.h"
#include "game/util/Extensions.h"

void CaravanRVSlot::Initialize(CaravanRV* caravanRV) {
    controller = caravanRV;
    ResetBehaviour();
}

void CaravanRVSlot::ResetBehaviour() {
    // With flags {true, false} the spot opens; with {true, true} it closes.
    const bool open = !CheckIsAllStaffsHired();
    // It stands inside the caravan's area: its barrier already says what opens it.
    if (hireLabel) ShowHireLabel(*hireLabel, !open, nullptr);
    // Unlike the label, the collider and the character are used unchecked, so both must be wired
    // before Initialize.
    col->SetEnabled(open);
    hireMeCharacter->gameObject().SetActive(open);
    if (open) hireMeCharacter->Play(Constants::Game::AnimationKeywords::HireMe);
}

bool CaravanRVSlot::CheckIsAllStaffsHired() const {
    std::vector<bool> hired;
    for (const Structs::StaffProperty& staff :
         GameManager::Instance()->LevelManager().CaravanRVStaffData().staffDatas)
        hired.push_back(staff.isUnlocked);
    return Extensions::IsAllBooleansTrue(hired);
}

void CaravanRVSlot::PlayerEntered() {
    isInside = true;
    Vibrator::Vibrate();
    GameManager::Instance()->UIManager().caravanRVHireUI->Show();
}
