#include "game/ui/GameUIBuilder.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/UiBuilder.h"
#include "game/player/UpgradeUIBuilder.h"
#include "game/staff/HireUIBuilder.h"
#include "game/ui/EconomySprites.h"
#include "game/ui/EconomyUIBuilder.h"
#include "game/ui/HudBuilder.h"
#include "game/ui/HudSprites.h"
#include "game/ui/SaveNoticeBuilder.h"
#include "game/ui/UIManager.h"

namespace {
// Canvas pixels of the 1080 x 1920 layout: a thumb's comfortable reach on a phone.
constexpr float kJoystickRadius = 160.0f;
}  // namespace

Canvas& BuildGameUI(Scene& scene, UIManager& manager, const GameSettings& settings) {
    RegisterHudSprites(scene.System<SpriteLibrary>());
    RegisterEconomySprites(scene.System<SpriteLibrary>());
    Canvas& canvas = UiBuilder::ScreenCanvas(scene, "HUD");
    // First under the canvas, so everything else draws over it and takes its presses first.
    UiBuilder(canvas).Empty("Joystick", Place::Fill()).Add<FloatingJoystick>(kJoystickRadius);
    manager.inGameUI = &BuildInGameUI(canvas);
    // Before the balance, so the balance stays readable over a panel's dimmed backdrop.
    BuildHirePanels(canvas, manager);
    BuildUpgradePanel(canvas, manager, settings);
    // After the HUD, so flying money icons pass over the heat gauge.
    manager.economyUI = &BuildEconomyUI(canvas);
    manager.saveNoticeUI = &BuildSaveNotice(canvas);
    return canvas;
}
