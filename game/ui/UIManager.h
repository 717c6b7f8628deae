#pragma once
#include "engine/scene/Component.h"

class EconomyUI;
class GuidePointer;
class HireUI;
class InGameUI;
class SaveNoticeUI;
class SettingsUI;
class UpgradeUI;

// Holds the game's five panels and brings them up, last in the start order.
class UIManager : public Component {
  public:
    // The HUD, the balance display, both hire panels, then the upgrade panel.
    void Initialize();

    // Set in the scene.
    InGameUI* inGameUI = nullptr;
    EconomyUI* economyUI = nullptr;
    UpgradeUI* upgradeUI = nullptr;
    HireUI* pizzaShopHireUI = nullptr;
    HireUI* caravanRVHireUI = nullptr;
    // Not one of the five: the sound and vibration switches behind the HUD's gear button.
    SettingsUI* settingsUI = nullptr;
    // Nor this: the HUD's notice while progress cannot be saved.
    SaveNoticeUI* saveNoticeUI = nullptr;
    // Nor this: the arrows that lead a new player to the next goal, and the order badges.
    GuidePointer* guidePointer = nullptr;
};
