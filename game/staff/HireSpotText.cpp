/*
 * Words the hiring hints from an area's unlocked state and places them on the hire spot's label
 * and the garage panel's staff covers.
 */
#include "game/staff/HireSpotText.h"

#include "engine/render/TextLabel3D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/player/UpgradeUI.h"
#include "game/town/Area.h"

std::string HireSpotSign(const Area& area) {
    return area.isUnlocked ? "Hire" : "Locked: " + area.Name;
}

std::string HireReasonText(const Area& area) {
    return area.isUnlocked ? "Hire a courier at the shop first" : "Buy " + area.Name + " to hire couriers";
}

void ShowHireLabel(TextLabel3D& label, bool allHired, const Area* area) {
    label.gameObject().SetActive(!allHired);
    label.SetText(area ? HireSpotSign(*area) : "Hire");
}

// The area is read anew at each enabling, so a purchase made while the cover was hidden changes
// the text when it next shows.
void HireReason::OnEnable() {
    text_.SetText(HireReasonText(area_));
}

void NameWhereHiringOpens(UpgradeUI& panel, const Area& area) {
    // Every staff row carries the cover; the rider's rows have none.
    for (const ContainerGroup& group : panel.levelGroups) {
        if (!group.lockedBecauseNotHire) continue;
        GameObject& cover = *group.lockedBecauseNotHire;
        // Each cover needs a child named "Reason" that carries a Text, as both lookups are
        // dereferenced directly.
        Text& reason = *cover.transform().Find("Reason")->gameObject().GetComponent<Text>();
        cover.AddComponent<HireReason>(area, reason);
    }
}
