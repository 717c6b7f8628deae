/*
 * Builds the heat gauge and the overheat warning under one full-size group, then gives the
 * InGameUI component the two images it needs. The builder's Out calls catch the pointers during
 * the chain, and they are stored once it ends.
 */
#include "game/ui/HudBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Place.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/InGameUI.h"

namespace {

// Same values as the balance pill's colour, so change both together to keep them matching.
constexpr glm::vec4 kGaugeFrame{0.10f, 0.10f, 0.14f, 0.72f};
constexpr glm::vec4 kGaugeTrack{0.0f, 0.0f, 0.0f, 0.45f};
constexpr glm::vec4 kLabel{1.0f, 1.0f, 1.0f, 1.0f};

// Hanging from the top edge, but pivoting on its own centre so that a pulse swells in place.
Place FromTop(glm::vec2 position, glm::vec2 size) {
    // The position places the centre, not the top: the gauge at -250 with height 104 spans 198 to
    // 302 below the edge, and the warning at -400 with height 168 starts at 316.
    return {UiAnchor::Top, UiAnchor::Top, UiAnchor::Center, position, size};
}

}  // namespace

InGameUI& BuildInGameUI(Canvas& canvas) {
    InGameUI* hud = nullptr;
    Image* gauge = nullptr;
    Image* warning = nullptr;
    UiBuilder(canvas)
        .Group("InGameUI", Place::Fill())
        .Add<InGameUI>()
        .Out(hud)
        .Panel("HeatGauge", FromTop({0, -250}, {700, 104}), kGaugeFrame, 52)
        .NoRaycast()
        .Image("Track", Place::At(UiAnchor::Left, {118, 0}, {540, 48}))
        .Color(kGaugeTrack)
        .Rounded(24)
        .NoRaycast()
        .Image("Fill", Place::At(UiAnchor::Left, {118, 0}, {540, 48}), "HeatGauge")
        .Filled(FillMethod::Horizontal, FillOrigin::Left, 0.0f)
        .NoRaycast()
        .Out(gauge)
        .Image("Flame", Place::At(UiAnchor::Left, {6, 6}, {112, 112}), "Flame")
        .NoRaycast()
        .End()
        .Image("OverheatWarning", FromTop({0, -400}, {620, 168}), "OverheatWarning")
        .NoRaycast()
        .Out(warning)
        .Into()
        .Text("Label", Place::At(UiAnchor::Right, {-24, 0}, {430, 120}), "OVERHEATED!", 52)
        .Bold()
        .TextColor(kLabel)
        .End()
        .End();
    hud->warmingCapacityImage = gauge;
    hud->overheatedImage = warning;
    // The label is a child of the warning, so this hides both.
    warning->gameObject().SetActive(false);
    return *hud;
}
