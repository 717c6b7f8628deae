/*
 * Builds the balance panel in one builder chain, then fills in the lists EconomyUI works with. The
 * chain leaves the panel's group open so that the floating images become its children after the
 * pill. It makes one label and one icon, which serves a ledger with a single currency.
 */
#include "game/ui/EconomyUIBuilder.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Place.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/EconomyUI.h"

namespace {

// Half the height, 60, is the corner radius, which makes the pill's ends half circles.
constexpr glm::vec2 kPillSize{440, 120};
constexpr glm::vec2 kIconSize{104, 104};
constexpr glm::vec4 kPillColor{0.10f, 0.10f, 0.14f, 0.72f};  // the heat gauge's frame
constexpr glm::vec4 kLabelColor{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

EconomyUI& BuildEconomyUI(Canvas& canvas, int floatingImageCount) {
    EconomyUI* display = nullptr;
    Image* icon = nullptr;
    Text* label = nullptr;
    UiBuilder builder(canvas);
    builder.Group("EconomyUI", Place::Fill())
        .Add<EconomyUI>()
        .Out(display)
        .Image("BalancePill", {UiAnchor::Top, UiAnchor::Top, UiAnchor::Center, {0, -110}, kPillSize})
        .Color(kPillColor)
        .Rounded(kPillSize.y / 2)
        .NoRaycast()
        .Into()
        .Image("MoneyIcon", Place::At(UiAnchor::Left, {14, 0}, kIconSize))
        .NoRaycast()
        .Out(icon)
        .Text("Amount", Place::At(UiAnchor::Left, {134, 0}, {280, 110}), "", 68)
        .Bold()
        .Align(TextAlignment::MiddleLeft)
        .TextColor(kLabelColor)
        .Out(label)
        .End();
    // A count of 0 makes no images, and AnimateEarn then shows no flights. Each image starts
    // inactive, which marks it as free.
    for (int i = 0; i < floatingImageCount; ++i) {
        Image* floating = nullptr;
        builder.Image("FloatingMoney" + std::to_string(i), Place::Centered({0, 0}, kIconSize))
            .NoRaycast()
            .Inactive()
            .Out(floating);
        display->floatingImages.push_back(floating);
    }
    builder.End();
    // EconomyUI::Initialize matches these lists to the ledger by index, so they must be set before
    // it runs.
    display->currencyTexts = {label};
    display->currenyImages = {icon};
    return *display;
}
