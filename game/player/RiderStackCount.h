#pragma once
#include <array>
#include <string_view>

#include "engine/scene/Component.h"

class GameObject;
class Stacker;
class TextLabel3D;

// The small count over the rider while it carries boxes: "3/5", or "MAX" once the stack is
// full, so a glance tells whether another trip to the shop is worth it. Hidden while empty.
class RiderStackCount : public Component {
  public:
    RiderStackCount() : Component(Ticks::Update) {}

    // The count's text for `count` boxes of `capacity` (room for two ints); empty for none.
    static std::string_view Text(int count, int capacity, std::array<char, 24>& buffer);

    void Update() override;

    Stacker* stacker = nullptr;
    GameObject* holder = nullptr;  // shown while the rider carries anything
    TextLabel3D* label = nullptr;

  private:
    std::array<char, 24> buffer_{};
};

// The count's card and label on a camera-facing holder over the rider, hidden until it carries.
RiderStackCount& AddStackCount(GameObject& rider, Stacker& stacker);
