#pragma once

// A scene-wide service ticked by the scene's loop (physics world, navigation crowd, audio).
// Systems are created on first use through Scene::System<T>() and live as long as the scene.
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    // After every component's physics tick, once per physics step.
    virtual void FixedStep(float /*step*/) {}
    // Once per frame, after input and before the components' frame ticks.
    virtual void FrameStep(float /*dt*/) {}
};
