/*
 * Builds the gear button and the settings panel in two separate chains on the same canvas, so the
 * button is not part of the panel and stays when the panel is hidden. The gear picture is painted
 * and registered first, because the button's image refers to it by name. The panel's chain stores
 * its buttons and labels in SettingsUI; wiring them is left to its Initialize.
 */
#include "game/ui/SettingsBuilder.h"

#include <array>
#include <cmath>
#include <glm/vec2.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Place.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/PanelBackdrop.h"
#include "game/ui/SettingsUI.h"

namespace {
// Dims the town as the other panels' backdrops do.
constexpr glm::vec4 kBackdrop{0.04f, 0.04f, 0.07f, 0.62f};
constexpr glm::vec4 kPanel{0.13f, 0.14f, 0.20f, 0.94f};
constexpr glm::vec4 kButton{0.10f, 0.10f, 0.14f, 0.72f};
constexpr glm::vec4 kClose{0.85f, 0.25f, 0.22f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

Bitmap PaintGear() {
    SpritePainter p(128, 128);
    const glm::vec2 centre{64, 64};
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float a = static_cast<float>(tooth) * 3.14159265f / 4.0f;
        const glm::vec2 along{std::cos(a), std::sin(a)};
        const glm::vec2 across{-along.y, along.x};
        // The corners run around the tooth in order, narrower at the rim than at the root. Tooth 0
        // gives (122, 75), (122, 53), (94, 50) and (94, 78).
        const std::array<glm::vec2, 4> corners{
            centre + along * 58.0f + across * 11.0f, centre + along * 58.0f - across * 11.0f,
            centre + along * 30.0f - across * 14.0f, centre + along * 30.0f + across * 14.0f};
        p.Polygon(corners, kWhite);
    }
    p.Ring(centre, 46, 24, kWhite);
    return p.Result();
}
}  // namespace

SettingsUI& BuildSettingsUI(Canvas& canvas, const GameServices& services) {
    // Painted once per process, but registered on every call, since each scene has its own sprite
    // library.
    static const Bitmap gear = PaintGear();
    canvas.scene().System<SpriteLibrary>().Register("Gear", gear);
    Button* open = nullptr;
    UiBuilder(canvas)
        .Button("SettingsButton", Place::At(UiAnchor::TopRight, {-40, -60}, {120, 120}))
        .Color(kButton)
        .Rounded(60)
        .Out(open)
        .Into()
        .Image("Gear", Place::Centered({0, 0}, {84, 84}), "Gear")
        .NoRaycast()
        .End();
    SettingsUI* settings = nullptr;
    // The order of this chain matters: Out(settings) must fill the pointer before the later links
    // write through it. C++17 evaluates each call before the arguments of the next, so settings is
    // set by the time settings->soundButton is read.
    UiBuilder(canvas)
        .Panel("SettingsUI", Place::Fill(), kBackdrop, 0)
        .Add<PanelBackdrop>()
        .Add<SettingsUI>(services)
        .Out(settings)
        .Panel("Card", Place::Centered({0, 0}, {860, 720}), kPanel, 40)
        .Text("Title", Place::At(UiAnchor::Top, {0, -50}, {700, 100}), "Settings", 64)
        .Bold()
        .TextColor(kWhite)
        .Button("soundButton", Place::Centered({0, 90}, {620, 150}), "Sound: ON")
        .FontSize(52)
        .Bold()
        .Out(settings->soundButton)
        .Out(settings->soundLabel)
        .Button("vibrationButton", Place::Centered({0, -100}, {620, 150}), "Vibration: ON")
        .FontSize(52)
        .Bold()
        .Out(settings->vibrationButton)
        .Out(settings->vibrationLabel)
        .Button("closePanelButton", Place::At(UiAnchor::TopRight, {-24, -24}, {96, 96}), "X")
        .Color(kClose)
        .Rounded(48)
        .FontSize(52)
        .Bold()
        .Out(settings->closeButton)
        .End()
        .End();
    // The button comes from the first chain, so it is linked by hand once the panel exists.
    settings->openButton = open;
    return *settings;
}
