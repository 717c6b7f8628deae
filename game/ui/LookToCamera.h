#pragma once
#include "engine/scene/Component.h"

class RenderWorld;

// Keeps a world-space element (the rider's bar, a speech bubble) turned toward the main
// camera: every frame its forward axis points at the camera, with world down as the up hint.
class LookToCamera : public Component {
  public:
    LookToCamera() : Component(Ticks::Update) {}

    void Update() override;

  private:
    // Kept once found: a scene's systems live as long as the scene.
    const RenderWorld* world_ = nullptr;
};
