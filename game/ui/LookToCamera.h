#pragma once
#include "engine/scene/Component.h"

// Keeps a world-space element (the rider's bar, a speech bubble) turned toward the main
// camera: every frame its forward axis points at the camera, with world down as the up hint.
class LookToCamera : public Component {
  public:
    LookToCamera() : Component(Ticks::Update) {}

    void Update() override;
};
