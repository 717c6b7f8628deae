#pragma once

class Canvas;
class UpgradeUI;
class UIManager;
struct GameSettings;

// Lays the upgrade panel out on a portrait screen canvas (1080 x 1920 reference), hidden: a
// dimmed backdrop that keeps presses off the joystick and a card with the title, the close
// button ("closePanelButton"), the two tabs ("playerTabButton", "staffTabButton") and the two
// pages ("playerPage", "staffPage"). Each row of the settings' levelUpgrades is a row on its
// page with its icon, title, hint, one mark place per level of its level table and its buy
// button, named after the group ("PlayerCapacityGroup"); each motorcycle a card with its name, picture,
// speed, heat capacity and its buy or select button, named after the motorcycle ("Chopper", "Racing",
// "Vespa"). Inside every button the price sits in "upgradeText" beside the money icon "moneyImage". The staff
// rows carry a "lockedBecauseNotHire" cover. The root object is "UpgradeUI". Needs the upgrade and money
// sprites.
UpgradeUI& BuildUpgradeUI(Canvas& canvas, const GameSettings& settings);

// Registers the upgrade sprites and builds the panel as the manager's upgradeUI.
void BuildUpgradePanel(Canvas& canvas, UIManager& manager, const GameSettings& settings);
