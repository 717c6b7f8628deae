/*
 * Builds the two hire panels as trees of UI objects and fills each panel's HireUI component with
 * the references it needs. BuildHirePanels registers the sprites, then calls BuildHireUI once per
 * business with a spec that sets the root name, data record and title. BuildHireUI keeps nested
 * containers open on one UiBuilder, and the helpers add to whichever container is open, so the
 * order of calls and the matching End calls decide the parentage.
 */
#include "game/staff/HireUIBuilder.h"

#include <glm/vec4.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Place.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/Constants.h"
#include "game/staff/HireSprites.h"
#include "game/staff/HireUI.h"
#include "game/ui/PanelBackdrop.h"
#include "game/ui/UIManager.h"

namespace {

// One tick place per courier the content's staff record holds.
constexpr int kTickPlaces = 3;
constexpr float kTickSize = 150.0f;
// Measured centre to centre: ticks 150 wide leave gaps of 40, and three places span 570 of the
// card's 940.
constexpr float kTickSpacing = 190.0f;

constexpr glm::vec4 kBackdrop{0.04f, 0.04f, 0.07f, 0.62f};
constexpr glm::vec4 kCard{1.0f, 0.97f, 0.91f, 1.0f};
constexpr glm::vec4 kHeader{0.86f, 0.22f, 0.16f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kHint{0.42f, 0.38f, 0.34f, 1.0f};
// Dark, so that the price reads in either of its colours.
constexpr glm::vec4 kHireButton{0.14f, 0.15f, 0.20f, 1.0f};
constexpr glm::vec4 kCloseButton{0.98f, 0.93f, 0.88f, 1.0f};
constexpr glm::vec4 kCloseMark{0.62f, 0.14f, 0.10f, 1.0f};

void AddTicks(UiBuilder& ui, HireUI& panel) {
    ui.Group("Ticks", Place::Centered({0, 40}, {kTickSpacing * kTickPlaces, kTickSize}));
    // Centre of the leftmost place, which keeps the row symmetric about the group's middle: -190 *
    // 2 * 0.5 = -190, so the centres fall at -190, 0 and 190.
    const float first = -kTickSpacing * (kTickPlaces - 1) * 0.5f;
    for (int i = 0; i < kTickPlaces; ++i) {
        GameObject* tick = nullptr;
        ui.Image("TickPlace" + std::to_string(i),
                 Place::Centered({first + kTickSpacing * static_cast<float>(i), 0}, {kTickSize, kTickSize}),
                 "HireTickSlot")
            .NoRaycast()
            .Into()
            .Image("Tick" + std::to_string(i), Place::Fill(), "HireTick")
            .NoRaycast()
            .Out(tick)
            .End();
        // Pushed from left to right, so ticks[i] is the i-th place; the panel gets the inner tick
        // only, not the slot behind it.
        panel.ticks.push_back(tick);
    }
    ui.End();
}

// Into makes the label, icon and price children of the button, and End returns to the card. The
// price starts blank and is reached later through upgradeText.
void AddHireButton(UiBuilder& ui, HireUI& panel) {
    ui.Button(std::string("upgradeButton"), Place::At(UiAnchor::Bottom, {0, 70}, {660, 200}))
        .Color(kHireButton)
        .Rounded(44)
        .Out(panel.upgradeButton)
        .Into()
        .Text("HireLabel", Place::At(UiAnchor::Top, {0, -16}, {600, 64}), "HIRE", 46)
        .Bold()
        .TextColor(kWhite)
        .Image("MoneyIcon", Place::At(UiAnchor::Left, {175, -26}, {96, 96}), "MoneyIcon")
        .NoRaycast()
        .Text("upgradeText", Place::At(UiAnchor::Left, {287, -26}, {300, 100}), "", 70)
        .Bold()
        .Align(TextAlignment::MiddleLeft)
        .Out(panel.upgradeText)
        .End();
}

void AddCloseButton(UiBuilder& ui, HireUI& panel) {
    // A corner radius of 59 is half of 118, which makes the button round. Nothing is nested in it,
    // so no End is needed.
    ui.Button(std::string("closePanelButton"), Place::At(UiAnchor::TopRight, {-26, -26}, {118, 118}), "X")
        .Color(kCloseButton)
        .Rounded(59)
        .FontSize(60)
        .Bold()
        .TextColor(kCloseMark)
        .Out(panel.closePanelButton);
}

}  // namespace

HireUI& BuildHireUI(Canvas& canvas, const HirePanelSpec& spec) {
    HireUI* panel = nullptr;
    GameObject* base = nullptr;
    UiBuilder ui(canvas);
    // HireUI sits on the root, not on baseUI, so its own object stays active while the panel is
    // hidden. Out must fill the pointer before the helpers dereference it.
    ui.Group(spec.rootName, Place::Fill()).Add<HireUI>().Out(panel);
    ui.Panel("baseUI", Place::Fill(), kBackdrop, 0).Add<PanelBackdrop>().Out(base);
    ui.Panel("Card", Place::Centered({0, -60}, {940, 860}), kCard, 52);
    ui.Panel("Header", Place::At(UiAnchor::Top, {0, 0}, {940, 180}), kHeader, 52)
        .NoRaycast()
        .Text("Title", Place::Fill(), spec.title, 60)
        .Bold()
        .TextColor(kWhite)
        .End();
    ui.Text("Hint", Place::At(UiAnchor::Top, {0, -222}, {860, 64}), "They deliver pizzas for you", 44)
        .TextColor(kHint);
    AddTicks(ui, *panel);
    AddHireButton(ui, *panel);
    AddCloseButton(ui, *panel);
    // Closes the card, baseUI and the root, in that order; the header has already closed itself.
    ui.End().End().End();
    panel->baseUI = base;
    panel->dataName = spec.dataName;
    base->SetActive(false);
    return *panel;
}

void BuildHirePanels(Canvas& canvas, UIManager& manager) {
    // Comes before the panels because their images refer to sprites by name.
    RegisterHireSprites(canvas.gameObject().scene().System<SpriteLibrary>());
    manager.pizzaShopHireUI = &BuildHireUI(
        canvas, {"HireUI:shop", std::string(Constants::Data::JSONDatas::StaffData), "HIRE COURIERS"});
    manager.caravanRVHireUI = &BuildHireUI(
        canvas,
        {"HireUI:rv", std::string(Constants::Data::JSONDatas::CaravanRVStaffData), "HIRE RV COURIERS"});
}
