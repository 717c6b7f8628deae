/*
 * Creates the objects that GuidePointer moves about and hands it pointers to them. The edge
 * pointer and one order badge per building go on a separate canvas, while the ground arrow is a
 * sprite in the world. All of them start hidden, and GuidePointer's late update decides which to
 * show.
 */
#include "game/ui/GuideBuilder.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Place.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/town/Building.h"
#include "game/town/BuiltTown.h"
#include "game/ui/GuidePointer.h"
#include "game/ui/GuideSprites.h"

namespace {

constexpr glm::vec4 kCount{1.0f, 1.0f, 1.0f, 1.0f};
// World units: wide enough to read beside the motorcycle from the follow camera.
constexpr glm::vec2 kGroundArrowSize{2.6f, 2.6f};

// Placed by its centre in canvas pixels from the bottom-left corner.
Place Badge() {
    // The bottom-left anchor with a centre pivot lets GuidePointer assign a screen position
    // divided by the canvas scale directly; another anchor or pivot would shift every badge.
    return {UiAnchor::BottomLeft,
            UiAnchor::BottomLeft,
            UiAnchor::Center,
            {0, 0},
            glm::vec2(GuidePointer::kBadgeSize)};
}

}  // namespace

GuidePointer& BuildGuide(Scene& scene, const BuiltTown& town) {
    RegisterGuideSprites(scene.System<SpriteLibrary>());
    Canvas& canvas = UiBuilder::ScreenCanvas(scene, "Guide", -1);
    GuidePointer& guide = canvas.gameObject().AddComponent<GuidePointer>();
    // Only the address is kept, so the town must outlive the guide.
    guide.town = &town;
    guide.canvas = &canvas;
    UiBuilder ui(canvas);
    // Picture 0 is just a start: PlaceBadge picks the one for the badge's direction whenever it
    // shows it.
    ui.Image("EdgePointer", Badge(), GuideEdgeSprite(0)).NoRaycast().Inactive().Out(guide.edgePointer);
    for (const BuiltBuilding& built : town.buildings) {
        GuidePointer::OrderBadge badge;
        badge.building = built.object->GetComponent<Building>();
        // An object without a Building component gets no badge, so GuidePointer can use the
        // pointer unchecked.
        if (!badge.building) continue;
        ui.Image("OrderBadge" + std::to_string(built.layout->id), Badge(), OrderEdgeSprite(0))
            .NoRaycast()
            .Out(badge.image)
            .Into()
            .Text("Count", Place::Fill(), "", 60)
            .Bold()
            .TextColor(kCount)
            .NoRaycast()
            .Out(badge.count)
            .End();
        badge.image->gameObject().SetActive(false);
        // The position in this list becomes the badge's id while GuidePointer places and spreads
        // the badges.
        guide.orderBadges.push_back(badge);
    }
    GameObject& arrow = scene.CreateObject("GuideArrow");
    auto& sprite = arrow.AddComponent<SpriteRenderer>();
    sprite.SetSprite("GuideArrow");
    sprite.SetSize(kGroundArrowSize);
    arrow.SetActive(false);
    guide.groundArrow = &arrow.transform();
    return guide;
}
