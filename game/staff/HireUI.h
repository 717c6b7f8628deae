#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/data/GameData/StaffData.h"
#include "game/ui/UIBase.h"

class Button;
class GameObject;
class Text;

// The panel that hires couriers one at a time at a rising price: one tick per courier hired,
// the next price in green when affordable and red otherwise ("MAX" in red once every place is
// filled), a hire button and a close button. One instance serves the pizza shop's staff record,
// the other (dataName "CaravanRVStaffData") the caravan RV's. Showing and hiding toggle only
// baseUI; the panel's own object stays active.
class HireUI : public UIBase {
  public:
    static constexpr glm::vec4 AffordableColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 UnaffordableColor{1.0f, 0.0f, 0.0f, 1.0f};

    // Wires the close and hire buttons.
    void Initialize();
    // Shows baseUI, then the ticks and the price of the next hire from a fresh copy of the record.
    void OnShow() override;
    void OnHide() override;
    // Hires the next courier if there is a place and the money covers its price.
    void UpgradeButton_OnClick();
    void ClosePanelButton_OnClick();
    // Every tick hidden, the price label empty.
    void ResetUI();

    const GameData::StaffData& StaffData() const { return staffData; }

    // Set in the scene.
    GameObject* baseUI = nullptr;
    Button* closePanelButton = nullptr;
    Button* upgradeButton = nullptr;
    Text* upgradeText = nullptr;
    std::vector<GameObject*> ticks;
    // A working copy of the record this panel serves; it shares its entry array with the
    // level's record, so a hire marked here shows there at once.
    GameData::StaffData staffData;
    std::string dataName;

  private:
    // The level's record this panel serves, chosen by dataName.
    const GameData::StaffData& PanelRecord() const;
    // Whether the copied record is the caravan RV's, by the record's own name.
    bool ServesCaravanRV() const;
    const std::vector<float>& Prices() const;
    int HiredCount() const;
    static int Places();
    void SpawnCourier(const Structs::StaffProperty& staff) const;
};
