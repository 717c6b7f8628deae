#pragma once
#include <string>

#include "engine/scene/Component.h"

class Area;
class Text;
class TextLabel3D;
class UpgradeUI;

// Where couriers are hired, said alike over the shop's hire spot and on the garage's staff tab:
// until the spot's area is bought, which area opens it; then where to go.
std::string HireSpotSign(const Area& area);
std::string HireReasonText(const Area& area);

// The label over a hire spot: "Hire" while it is open, the area that opens it while that is
// locked, nothing once every courier is hired. No area: the spot opens with its business.
void ShowHireLabel(TextLabel3D& label, bool allHired, const Area* area);

// On the garage's staff rows' cover: says, each time the cover shows, where hiring opens.
class HireReason : public Component {
  public:
    HireReason(const Area& area, Text& text) : area_(area), text_(text) {}
    void OnEnable() override;

  private:
    const Area& area_;
    Text& text_;
};

// Puts a HireReason on the cover of every staff row of the garage panel.
void NameWhereHiringOpens(UpgradeUI& panel, const Area& area);
