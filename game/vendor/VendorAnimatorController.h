#pragma once
#include <string_view>

#include "engine/scene/Component.h"

class Animator;

// Holds the vendor's animation controller. The vendor plays its states through `animator`
// directly; Play is the wrapper other walking characters share.
class VendorAnimatorController : public Component {
  public:
    void Play(std::string_view key);

    Animator* animator = nullptr;  // set in the scene
};
