/*
 * Builds the garage panel's object tree and, through Out, fills the UpgradeUI's pointers as each
 * widget is made. The builder works as a cursor: Group and Panel open a scope that an End must
 * close, while Button and Image need Into before they take children, and each helper leaves the
 * cursor where it found it. The level rows come from the settings' levelUpgrades table, and their
 * number per page decides how far the content below them moves and how tall the card is. Prices,
 * marks and stats get only their places here; UpgradeUI draws the values.
 */
#include "game/player/UpgradeUIBuilder.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Place.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/GameSettings.h"
#include "game/player/UpgradeSprites.h"
#include "game/player/UpgradeUI.h"
#include "game/ui/PanelBackdrop.h"
#include "game/ui/UIManager.h"

namespace {

constexpr glm::vec4 kBackdrop{0.04f, 0.04f, 0.07f, 0.62f};
constexpr glm::vec4 kCard{1.0f, 0.97f, 0.91f, 1.0f};
constexpr glm::vec4 kHeader{0.86f, 0.22f, 0.16f, 1.0f};
constexpr glm::vec4 kRow{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.20f, 0.17f, 0.15f, 1.0f};
constexpr glm::vec4 kHint{0.42f, 0.38f, 0.34f, 1.0f};
constexpr glm::vec4 kTab{0.93f, 0.87f, 0.78f, 1.0f};
constexpr glm::vec4 kTabMarker{0.86f, 0.22f, 0.16f, 1.0f};
// Dark, so that a price reads in either of its colours.
constexpr glm::vec4 kBuyButton{0.14f, 0.15f, 0.20f, 1.0f};
constexpr glm::vec4 kCloseButton{0.98f, 0.93f, 0.88f, 1.0f};
constexpr glm::vec4 kCloseMark{0.62f, 0.14f, 0.10f, 1.0f};
// Nearly opaque: the row under it must not compete with the reason.
constexpr glm::vec4 kCover{0.24f, 0.21f, 0.19f, 0.96f};

// Canvas pixels, measured down from the card's top edge.
constexpr float kCardHeight = 1420.0f;
// A tab is 100 tall and so ends at -260; its marker runs from -264 to -274, which leaves 16 before
// the first row.
constexpr float kTabsY = -160.0f;
constexpr float kTabX = 240.0f;
constexpr float kFirstRowY = -290.0f;
// Rows are 260 tall, so this step leaves 16 between them.
constexpr float kRowStep = 276.0f;
// Below the first two rows; each further row on either page moves it and the card's bottom down.
constexpr std::size_t kRowsInPlace = 2;
// The second row ends at -290 - 276 - 260 = -826, 26 above this line. The motorcycle cards, 540
// tall, then end at -1392, inside the card's 1420.
constexpr float kMotorcyclesY = -852.0f;
constexpr glm::vec2 kRowSize{940.0f, 260.0f};
constexpr glm::vec2 kMotorcycleCardSize{300.0f, 540.0f};
// Cards 300 wide at -320, 0 and 320 span 940, the width of a level row, with 20 between
// neighbours.
constexpr float kMotorcycleSpacing = 320.0f;
constexpr glm::vec2 kTickSize{44.0f, 58.0f};
constexpr float kTickSpacing = 54.0f;
// The least a text the player reads may be: at 540x960 (half the canvas) its capitals stand
// 16 pixels tall.
constexpr int kSmallestFontSize = 44;

// Appends the marks to group.ticks from left to right, so index 0 is the first level's mark. Three
// levels give a strip 162 wide with marks at 0, 54 and 108.
void AddTicks(UiBuilder& ui, ContainerGroup& group, std::size_t levels) {
    ui.Group("Ticks", Place::At(UiAnchor::BottomLeft, {164, 18},
                                {kTickSpacing * static_cast<float>(levels), kTickSize.y}));
    for (std::size_t i = 0; i < levels; ++i) {
        GameObject* tick = nullptr;
        const Place place = Place::At(UiAnchor::Left, {kTickSpacing * static_cast<float>(i), 0}, kTickSize);
        // Only the inner tick is handed to the group. Hiding it leaves its slot on show as the
        // empty place of a level not yet bought.
        ui.Image("TickPlace" + std::to_string(i), place, "UpgradeTickSlot")
            .NoRaycast()
            .Into()
            .Image("Tick" + std::to_string(i), Place::Fill(), "UpgradeTick")
            .NoRaycast()
            .Out(tick)
            .End();
        group.ticks.push_back(tick);
    }
    ui.End();
}

// The buy button: named after the group, the money icon and the price side by side.
void AddBuyButton(UiBuilder& ui, const std::string& name, const Place& place, float iconX, float iconSize,
                  float labelX, int fontSize, Button*& button, Image*& moneyImage, Text*& label) {
    // The icon ignores raycasts so that a press on it still reaches the button. The label starts
    // empty because its text depends on the level and the balance.
    ui.Button(name, place)
        .Color(kBuyButton)
        .Rounded(36)
        .Out(button)
        .Into()
        .Image("moneyImage", Place::Centered({iconX, 0}, {iconSize, iconSize}), "MoneyIcon")
        .NoRaycast()
        .Out(moneyImage)
        .Text("upgradeText", Place::Centered({labelX, 0}, {190, 90}), "", fontSize)
        .Bold()
        .TextColor(kWhite)
        .Out(label)
        .End();
}

// A cover over a staff row that takes its presses while no courier is hired.
void AddHireCover(UiBuilder& ui, ContainerGroup& group) {
    // Unlike the lock image on it, the panel keeps its raycasts; with NoRaycast the presses would
    // go through to the buy button below.
    ui.Panel("lockedBecauseNotHire", Place::Fill(), kCover, 30)
        .Out(group.lockedBecauseNotHire)
        .Image("Lock", Place::At(UiAnchor::Left, {40, 0}, {110, 110}), "UpgradeLock")
        .NoRaycast()
        .Text("Reason", Place::At(UiAnchor::Left, {180, 0}, {720, 120}), "Hire a courier at the shop first",
              kSmallestFontSize)
        .Bold()
        .TextColor(kWhite)
        .Align(TextAlignment::MiddleLeft)
        .End();
}

// Title and hint start at 164 and are 454 wide, so they end at 618, exactly where the buy button
// begins (940 - 22 - 300). A wider text would run under the button.
void AddLevelRow(UiBuilder& ui, const LevelUpgrade& row, std::size_t levels, float y, ContainerGroup& group) {
    ui.Panel(row.groupName + "Row", Place::At(UiAnchor::Top, {0, y}, kRowSize), kRow, 30)
        .NoRaycast()
        .Image("Icon", Place::At(UiAnchor::Left, {22, 0}, {120, 120}), row.icon)
        .NoRaycast()
        .Text("Title", Place::At(UiAnchor::TopLeft, {164, -18}, {454, 60}), row.title, 46)
        .Bold()
        .TextColor(kInk)
        .Align(TextAlignment::MiddleLeft)
        .Text("Hint", Place::At(UiAnchor::TopLeft, {164, -80}, {454, 104}), row.hint, kSmallestFontSize)
        .TextColor(kHint)
        .Align(TextAlignment::UpperLeft);
    // The hint ends 184 below the row's top, and the marks, 58 tall and 18 above the bottom of a
    // 260 row, start at that same height.
    AddTicks(ui, group, levels);
    AddBuyButton(ui, row.groupName, Place::At(UiAnchor::Right, {-22, 0}, {300, 140}), -92, 76, 34, 54,
                 group.upgradeButton, group.moneyImage, group.upgradeText);
    // The cover has to come after the marks and the button, so that it lies over them.
    if (row.ForStaff()) AddHireCover(ui, group);
    ui.End();
}

// A caption on the left and its value on the right of one line.
void AddStatLine(UiBuilder& ui, const std::string& caption, const std::string& valueName, float y,
                 Text*& value) {
    // Caption and value share one rectangle and are kept apart only by their left and right
    // alignment, so both together must fit in 256.
    const Place place = Place::At(UiAnchor::Top, {0, y}, {256, 56});
    ui.Text(caption + "Caption", place, caption, kSmallestFontSize)
        .TextColor(kHint)
        .Align(TextAlignment::MiddleLeft)
        .Text(valueName, place, "", kSmallestFontSize)
        .Bold()
        .TextColor(kInk)
        .Align(TextAlignment::MiddleRight)
        .Out(value);
}

// The name serves as the card's title and, unchanged, as the button's name; the card's object adds
// "Card" to it. The picture gets a place but no sprite here.
void AddMotorcycleCard(UiBuilder& ui, const std::string& name, float x, ContainerGroupBuy& group) {
    ui.Panel(name + "Card", Place::At(UiAnchor::Top, {x, 0}, kMotorcycleCardSize), kRow, 30)
        .NoRaycast()
        .Text("buyContent", Place::At(UiAnchor::Top, {0, -14}, {280, 60}), name, 46)
        .Bold()
        .TextColor(kInk)
        .Out(group.buyContent)
        .Image("buyImageContent", Place::At(UiAnchor::Top, {0, -80}, {272, 170}))
        .NoRaycast()
        .Out(group.buyImageContent);
    AddStatLine(ui, "Speed", "speedText", -258, group.speedText);
    AddStatLine(ui, "Heat", "warmingCapacityText", -320, group.warmingCapacityText);
    AddBuyButton(ui, name, Place::At(UiAnchor::Bottom, {0, 20}, {290, 120}), -86, 62, 24, kSmallestFontSize,
                 group.upgradeButton, group.moneyImage, group.upgradeText);
    ui.End();
}

// Tabs are children of the card rather than of a page, so they stay on show whichever page is
// open.
void AddTab(UiBuilder& ui, const std::string& name, const std::string& label, float x, Button*& button) {
    ui.Button(name, Place::At(UiAnchor::Top, {x, kTabsY}, {460, 100}), label)
        .Color(kTab)
        .Rounded(30)
        .FontSize(44)
        .Bold()
        .TextColor(kInk)
        .Out(button);
}

// The open page underlines its own tab.
void AddTabMarker(UiBuilder& ui, float x) {
    ui.Image("TabMarker", Place::At(UiAnchor::Top, {x, kTabsY - 104}, {420, 10}))
        .Color(kTabMarker)
        .Rounded(5)
        .NoRaycast();
}

// The page's level rows, one under another in the table's order; returns how many.
std::size_t AddLevelRows(UiBuilder& ui, UpgradeUI& panel, const GameSettings& settings, bool forStaff) {
    std::size_t placed = 0;
    for (std::size_t row = 0; row < settings.levelUpgrades.size(); ++row) {
        const LevelUpgrade& upgrade = settings.levelUpgrades[row];
        if (upgrade.ForStaff() != forStaff) continue;
        // The position counts only this page's rows, while the group is picked by the table index.
        // With rider, staff, rider in the table, the second rider row is placed at -566 but fills
        // levelGroups[2].
        const float y = kFirstRowY - kRowStep * static_cast<float>(placed++);
        AddLevelRow(ui, upgrade, upgrade.LevelCount(settings), y, panel.levelGroups[row]);
    }
    return placed;
}

// How far the rows past the first two push what lies below them down.
float RowsBelow(std::size_t rows) {
    // The comparison guards the unsigned subtraction, which would wrap around for a page with one
    // row or none. Two rows give 0, three give 276.
    return kRowStep * static_cast<float>(rows > kRowsInPlace ? rows - kRowsInPlace : 0);
}

void AddPlayerPage(UiBuilder& ui, UpgradeUI& panel, const GameSettings& settings) {
    ui.Group("playerPage", Place::Fill()).Out(panel.playerPage);
    AddTabMarker(ui, -kTabX);
    const float below = RowsBelow(AddLevelRows(ui, panel, settings, false));
    ui.Group("Motorcycles",
             Place::At(UiAnchor::Top, {0, kMotorcyclesY - below}, {940, kMotorcycleCardSize.y}));
    AddMotorcycleCard(ui, "Chopper", -kMotorcycleSpacing, panel.Chopper);
    AddMotorcycleCard(ui, "Racing", 0, panel.Racing);
    AddMotorcycleCard(ui, "Vespa", kMotorcycleSpacing, panel.Vespa);
    // Closes the Motorcycles group, then the page.
    ui.End().End();
}

void AddStaffPage(UiBuilder& ui, UpgradeUI& panel, const GameSettings& settings) {
    ui.Group("staffPage", Place::Fill()).Out(panel.staffPage);
    AddTabMarker(ui, kTabX);
    const float below = RowsBelow(AddLevelRows(ui, panel, settings, true));
    // Stands where the player page has its motorcycles and moves down with the staff rows in the
    // same way.
    ui.Text("Hint", Place::At(UiAnchor::Top, {0, kMotorcyclesY - 20 - below}, {860, 120}),
            "Every courier of the pizza shop gets them", kSmallestFontSize)
        .TextColor(kHint);
    ui.End();
}

// Rows past the first two on the longer page make the card taller.
float CardHeight(const GameSettings& settings) {
    const auto staffRows = static_cast<std::size_t>(std::ranges::count_if(
        settings.levelUpgrades, [](const LevelUpgrade& row) { return row.ForStaff(); }));
    const std::size_t riderRows = settings.levelUpgrades.size() - staffRows;
    // Both pages share one card, so the longer one sets its height: three rider rows and two staff
    // rows give 1420 + 276 = 1696.
    return kCardHeight + RowsBelow(std::max(riderRows, staffRows));
}

void AddHeader(UiBuilder& ui, UpgradeUI& panel) {
    ui.Panel("Header", Place::At(UiAnchor::Top, {0, 0}, {1000, 140}), kHeader, 52)
        .NoRaycast()
        .Text("Title", Place::Fill(), "GARAGE", 60)
        .Bold()
        .TextColor(kWhite)
        .End();
    // Added once the header's scope is closed, so the button belongs to the card and lies over the
    // header's right end.
    ui.Button(std::string("closePanelButton"), Place::At(UiAnchor::TopRight, {-20, -14}, {112, 112}), "X")
        .Color(kCloseButton)
        .Rounded(56)
        .FontSize(60)
        .Bold()
        .TextColor(kCloseMark)
        .Out(panel.closePanelButton);
    AddTab(ui, "playerTabButton", "RIDER", -kTabX, panel.playerTabButton);
    AddTab(ui, "staffTabButton", "STAFF", kTabX, panel.staffTabButton);
}

}  // namespace

UpgradeUI& BuildUpgradeUI(Canvas& canvas, const GameSettings& settings) {
    UpgradeUI* panel = nullptr;
    GameObject* base = nullptr;
    UiBuilder ui(canvas);
    ui.Group("UpgradeUI", Place::Fill()).Add<UpgradeUI>().Out(panel);
    // Must precede AddLevelRows, which indexes levelGroups by table row and stores widget pointers
    // in its elements.
    panel->levelGroups.resize(settings.levelUpgrades.size());
    ui.Panel("baseUI", Place::Fill(), kBackdrop, 0).Add<PanelBackdrop>().Out(base);
    ui.Panel("Card", Place::Centered({0, -20}, {1000, CardHeight(settings)}), kCard, 52);
    AddHeader(ui, *panel);
    AddPlayerPage(ui, *panel, settings);
    AddStaffPage(ui, *panel, settings);
    // Closes Card, baseUI and the UpgradeUI root, in that order.
    ui.End().End().End();
    panel->baseUI = base;
    // Only baseUI is switched off; the root with the UpgradeUI component stays active. Both pages
    // are left switched on inside it, and Initialize later picks the open one.
    base->SetActive(false);
    return *panel;
}

void BuildUpgradePanel(Canvas& canvas, UIManager& manager, const GameSettings& settings) {
    // Comes before the build, because the panel's images refer to their sprites by name.
    RegisterUpgradeSprites(canvas.gameObject().scene().System<SpriteLibrary>());
    manager.upgradeUI = &BuildUpgradeUI(canvas, settings);
}
