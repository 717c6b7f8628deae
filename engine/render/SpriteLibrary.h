#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/scene/SceneSystem.h"

class Scene;

// The pictures that sprites, images and textured materials name. It starts with the built-in
// pictures: "Square", "Circle", "Ring", "RoundedRect", "SoftCircle", "Arrow".
class SpriteLibrary : public SceneSystem {
  public:
    explicit SpriteLibrary(Scene&);

    // Adds or replaces a picture; the renderer picks it up on its next frame.
    void Register(std::string name, Bitmap bitmap);
    // Null when no picture has that name.
    const Bitmap* Find(std::string_view name) const;
    const std::map<std::string, Bitmap, std::less<>>& All() const { return sprites_; }
    // Changes whenever a picture is added or replaced.
    std::uint64_t Version() const { return version_; }

  private:
    std::map<std::string, Bitmap, std::less<>> sprites_;
    std::uint64_t version_ = 0;
};
