#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <vector>

class Font;
class Frustum;
class GpuAtlas;
class QuadBatch;
class RenderWorld;
class SpriteRenderer;
class TextLabel3D;

// The flat things standing in the world (sprites and 3D text), sorted by sorting order and
// then far to near so see-through edges blend over what lies behind them.
class WorldQuadPass {
  public:
    using Fonts = std::array<const Font*, 2>;  // regular, bold

    void Gather(const RenderWorld& world, const GpuAtlas& atlas, const Fonts& fonts, const Frustum& view,
                glm::vec3 cameraPosition, QuadBatch& out);

  private:
    struct Item {
        int order;
        float distance;
        const SpriteRenderer* sprite;
        const TextLabel3D* label;
    };
    static void EmitSprite(const SpriteRenderer& sprite, const GpuAtlas& atlas, QuadBatch& out);
    static void EmitLabel(const TextLabel3D& label, const GpuAtlas& atlas, const Fonts& fonts,
                          QuadBatch& out);

    std::vector<Item> items_;
};
