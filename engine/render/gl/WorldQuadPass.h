#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <unordered_map>
#include <vector>

#include "engine/render/ParticleSimulation.h"
#include "engine/render/gl/RenderFonts.h"

class Canvas;
class EventSystem;
class Frustum;
class GpuAtlas;
class Graphic;
class ParticleEffect;
class QuadBatch;
class RenderWorld;
class SpriteRenderer;
class TextLabel3D;

// What the camera sees of the flat things standing in the world: sprites, 3D text,
// world-space canvases and particles. They are sorted by sorting order and then far to near,
// so see-through edges blend over what lies behind them.
class WorldQuadPass {
  public:
    struct View {
        const Frustum& frustum;
        glm::vec3 position;  // the camera's
        glm::quat rotation;
    };

    // Advances the particles by dt and collects everything into the batch.
    void Gather(const RenderWorld& world, const EventSystem* events, const GpuAtlas& atlas,
                const RenderFonts& fonts, const View& view, float dt, QuadBatch& out);

  private:
    enum class Kind { Sprite, Label, Canvas, Particles };
    struct Item {
        int order;
        float distance;
        Kind kind;
        const void* source;
    };
    void AdvanceParticles(const RenderWorld& world, float dt);
    void Emit(const Item& item, const GpuAtlas& atlas, const RenderFonts& fonts, const View& view,
              QuadBatch& out);

    std::vector<Item> items_;
    std::vector<Graphic*> graphics_;
    std::unordered_map<const ParticleEffect*, ParticleSimulation> particles_;
    std::uint64_t nextSeed_ = 1;
};
