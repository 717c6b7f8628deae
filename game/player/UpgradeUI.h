#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "game/data/GameData/PlayerData.h"
#include "game/data/GameData/StaffData.h"
#include "game/player/ContainerGroup.h"
#include "game/player/ContainerGroupBuy.h"
#include "game/ui/UIBase.h"

class Button;
class GameObject;
class Text;

// The upgrade garage's panel. The player page sells the rider's level upgrades and the three
// motorcycles, and selects any motorcycle already bought; the staff page sells the couriers'
// level upgrades once one is hired. The level upgrades are the settings' levelUpgrades table,
// a row each. Every purchase is
// paid from the balance, saved at once, applied to the rider (partial reset) or the hired
// couriers, and the whole panel is drawn again from the level's records. Showing and hiding
// toggle only baseUI; the panel's own object stays active.
class UpgradeUI : public UIBase {
  public:
    static constexpr glm::vec4 AffordableColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 UnaffordableColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 PlainColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Where a label goes once its group is at the top level, or on the ridden motorcycle.
    static constexpr float MaxLabelX = -30.1f;
    static constexpr float SelectedLabelX = -15.28f;
    static constexpr float SelectedLabelWidth = 83.49326f;

    // Opens the player page, wires the buttons and ends hidden.
    void Initialize();
    // Shows baseUI and draws every group from fresh copies of the level's records.
    void OnShow() override;
    void OnHide() override;

    // Every level mark hidden, the motorcycle buttons interactable again.
    void ResetUI();
    void RetrieveAndPushPlayerData();
    void RetrieveAndPushStaffData();

    void ClosePanelButton_OnClick();
    // Buys the next level of the settings' levelUpgrades[row] when the balance covers it.
    void LevelUpgrade_OnClick(std::size_t row);
    // Selects an owned motorcycle for free, or buys one the balance covers and rides it.
    void MotorcycleUpgrade_OnClick(const std::string& motorName);
    // The open page survives closing and reopening the panel.
    static void TabChange(GameObject* openPage, GameObject* closePage);

    // Set in the scene.
    GameObject* baseUI = nullptr;
    Button* closePanelButton = nullptr;
    Button* playerTabButton = nullptr;
    Button* staffTabButton = nullptr;
    GameObject* playerPage = nullptr;
    GameObject* staffPage = nullptr;
    // Working copies, refreshed at each show and at the start of each handler. They share
    // their entry arrays with the level's records.
    GameData::StaffData staffData;
    GameData::PlayerData playerData;
    // One per row of the settings' levelUpgrades, in its order.
    std::vector<ContainerGroup> levelGroups;
    ContainerGroupBuy Vespa;
    ContainerGroupBuy Chopper;
    ContainerGroupBuy Racing;

    // The level group whose buy button has that name ("PlayerCapacityGroup"); null if none.
    ContainerGroup* LevelGroup(std::string_view groupName);

  private:
    // Where a motorcycle's button label sits as laid out, so a label that said "SELECTED"
    // goes back beside its money icon.
    struct LabelLayout {
        float x = 0.0f;
        float width = 0.0f;
    };

    // The motorcycle groups in the order of the saved list and the settings.
    std::array<ContainerGroupBuy*, 3> MotorcycleGroups();
    // Marks up to the level, then the next price in green or red, or "MAX" at the top level.
    static void DrawLevelGroup(ContainerGroup& group, int level, const std::vector<float>& prices);
    void DrawMotorcycleGroups();
    void DrawSelectedMotorcycle();

    void DrawLevelGroups(bool forStaff);

    // The rider's level upgrade on the level field, bounded by the level table.
    void UpgradePlayerLevel(int GameData::PlayerData::*levelField, const std::vector<float>& prices,
                            std::size_t levelCount);
    // The couriers' level upgrade on the level field, bounded by the level table.
    void UpgradeStaffLevel(int GameData::StaffData::*levelField, const std::vector<float>& prices,
                           std::size_t levelCount);
    void ReinitializeHiredCouriers();

    std::vector<LabelLayout> authoredLabels;  // per motorcycle group, in MotorcycleGroups' order
};
