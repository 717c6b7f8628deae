#pragma once
#include "engine/audio/AudioDevice.h"
#include "engine/scene/SceneSystem.h"

class Scene;

// Moves the audio device's clock with the game's frames, whichever loop runs them: a silent
// device keeps its sources' playing state on this clock.
class AudioDeviceClock : public SceneSystem {
  public:
    explicit AudioDeviceClock(Scene&) {}
    void SetDevice(AudioDevice& device) { device_ = &device; }
    void FrameStep(float dt) override {
        if (device_) device_->Advance(dt);
    }

  private:
    AudioDevice* device_ = nullptr;
};
