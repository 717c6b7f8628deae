#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneSystem.h"

class Scene;

// The scene's sound clips by name, as the settings name them ("pop", "coin", the engine
// loops). Clips are made at start-up and shared by every source that plays them.
class ClipLibrary : public SceneSystem {
  public:
    explicit ClipLibrary(Scene&) {}

    // Stores the clip under its own name; replaces an earlier clip of that name.
    void Register(std::shared_ptr<const AudioClip> clip);
    // Null when no clip has that name.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;

  private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};
