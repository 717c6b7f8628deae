#include "game/player/RiderSpeechBubble.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/GameObject.h"
#include "game/player/PlayerVisuals.h"
#include "game/player/RiderCameraFacing.h"

namespace {
// Over the stack count and the charge bar.
constexpr glm::vec3 kBubblePosition{0.0f, 5.9f, 0.0f};
// The longest line, "I need to upgrade my motorcycle.", wraps to three lines at this size.
constexpr glm::vec2 kCardSize{4.2f, 2.0f};
constexpr float kFontSize = 0.5f;
constexpr float kWrapWidth = 3.8f;
}  // namespace

void AddSpeechBubble(GameObject& rider, PlayerVisuals& visuals) {
    const CameraFacing facing = FacingCamera(rider, "OverheatResponse", kBubblePosition);
    SpriteRenderer& card = RiderChild(facing.content, "Bubble").AddComponent<SpriteRenderer>();
    card.SetSprite("RoundedRect");
    card.SetSize(kCardSize);
    TextLabel3D& text = RiderChild(facing.content, "Text", {0.0f, 0.0f, -0.01f}).AddComponent<TextLabel3D>();
    text.SetFontSize(kFontSize);
    text.SetWrapWidth(kWrapWidth);
    text.SetColor({0.15f, 0.12f, 0.12f, 1.0f});
    text.SetBold(true);
    text.SetSortingOrder(1);
    visuals.overheatResponse = &facing.holder;
    visuals.overheatResponseText = &text;
    facing.holder.SetActive(false);
}
