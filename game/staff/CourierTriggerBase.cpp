/*
 * Turns physics callbacks into timed box transfers, one box per charge. The enter callback
 * restarts the timer, stay callbacks advance it, and each transfer sets it back to zero. The
 * derived class decides which client counts and keeps track of the zones entered.
 */
#include "game/staff/CourierTriggerBase.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/staff/CourierBase.h"
#include "game/staff/StaffTuning.h"

void CourierTriggerBase::MakeBodySolid() {
    if (!mainCollider) mainCollider = gameObject().GetComponent<Collider>();
    mainCollider->SetEnabled(true);
    mainCollider->SetTrigger(false);
}

void CourierTriggerBase::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(SiteTag())) {
        EnterSite(other);
        timer = 0.0f;
    } else if (other.CompareTag(ClientTag())) {
        // Passing another client's zone changes nothing.
        if (EnterClient(other)) timer = 0.0f;
    }
}

void CourierTriggerBase::OnTriggerStay(Collider& other) {
    if (other.CompareTag(SiteTag()))
        StayAtSite(other);
    else if (other.CompareTag(ClientTag()))
        StayAtClient();
}

void CourierTriggerBase::OnTriggerExit(Collider& other) {
    if (other.CompareTag(SiteTag()))
        ExitSite();
    else if (other.CompareTag(ClientTag()))
        // Handing over waits for the next enter.
        ExitClient();
}

void CourierTriggerBase::StayAtSite(Collider& zone) {
    // A full courier stands still, and so does its timer.
    if (Courier().BoxCount() >= StaffTuning::Capacity()) return;
    if (!Charge()) return;
    Courier().TakePizza(zone.transform());
    timer = 0.0f;
}

void CourierTriggerBase::StayAtClient() {
    // Checked before charging, so no time builds up while there is nothing to hand over.
    if (!CanGive()) return;
    if (!Charge()) return;
    Give();
    timer = 0.0f;
}

bool CourierTriggerBase::Charge() {
    // The comparison is strict: with steps of 0.25 s and an interval of 1 s, the fourth step
    // reaches exactly 1 and does nothing, and the fifth passes.
    timer += scene().GetTime().FixedDeltaTime();
    return timer > StaffTuning::ChargeInterval();
}
