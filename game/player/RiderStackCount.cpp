/*
 * Keeps a small label over the rider in step with the number of boxes on its stack. AddStackCount
 * builds the card and text and hands them to the component, whose Update compares the stack with
 * the capacity of the player's current level each frame and touches the label only when the
 * wording changes.
 */
#include "game/player/RiderStackCount.h"

#include <charconv>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/data/GameSettings.h"
#include "game/player/RiderCameraFacing.h"
#include "game/stacking/Stacker.h"

namespace {
// Over the charge bar (at 2.9) and clear of a tall stack trailing behind.
constexpr glm::vec3 kCountPosition{0.0f, 4.3f, 0.0f};
constexpr glm::vec2 kCardSize{1.5f, 0.62f};
constexpr float kFontSize = 0.48f;
constexpr glm::vec4 kCardColour{0.1f, 0.1f, 0.14f, 0.8f};
constexpr glm::vec4 kCountColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kFullColour{1.0f, 0.82f, 0.2f, 1.0f};

// Read anew on each call, so a capacity upgrade shows at once. A saved level outside the list
// throws from at().
int Capacity() {
    const LevelManager& level = GameManager::Instance()->LevelManager();
    return level.GameSettings().playerStackCapacitiesByLevel.at(
        static_cast<std::size_t>(level.PlayerData().currentStackCapacityLevel));
}
}  // namespace

// 3 of 5 gives "3/5", 5 of 5 gives "MAX". The numeric result points into the buffer, so it is
// valid only until the buffer is written again.
std::string_view RiderStackCount::Text(int count, int capacity, std::array<char, 24>& buffer) {
    if (count <= 0) return {};
    if (count >= capacity) return "MAX";
    char* const end = buffer.data() + buffer.size();
    char* at = std::to_chars(buffer.data(), end, count).ptr;
    *at++ = '/';
    at = std::to_chars(at, end, capacity).ptr;
    return {buffer.data(), static_cast<std::size_t>(at - buffer.data())};
}

void RiderStackCount::Update() {
    const int count = static_cast<int>(stacker->Stacks().size());
    const int capacity = count > 0 ? Capacity() : 0;
    const std::string_view text = Text(count, capacity, buffer_);
    if (holder->ActiveSelf() != !text.empty()) holder->SetActive(!text.empty());
    // Equal text also means equal colour, because "MAX" appears exactly when the stack is full;
    // skipping both is enough.
    if (text.empty() || label->Text() == text) return;
    label->SetText(text);
    label->SetColor(count >= capacity ? kFullColour : kCountColour);
}

RiderStackCount& AddStackCount(GameObject& rider, Stacker& stacker) {
    const CameraFacing facing = FacingCamera(rider, "StackCount", kCountPosition);
    SpriteRenderer& card = RiderChild(facing.content, "Card").AddComponent<SpriteRenderer>();
    card.SetSprite("RoundedRect");
    card.SetSize(kCardSize);
    card.SetColor(kCardColour);
    TextLabel3D& text = RiderChild(facing.content, "Text", {0.0f, 0.0f, -0.01f}).AddComponent<TextLabel3D>();
    text.SetFontSize(kFontSize);
    text.SetBold(true);
    text.SetSortingOrder(1);
    text.ReserveText(8);
    // On the rider itself: the holder it hides must not stop its own updates.
    RiderStackCount& count = rider.AddComponent<RiderStackCount>();
    // Update uses all three pointers without a null check, so they are set here before its first
    // run.
    count.stacker = &stacker;
    count.holder = &facing.holder;
    count.label = &text;
    facing.holder.SetActive(false);
    return count;
}
