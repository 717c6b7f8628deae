#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/Component.h"

class GameObject;
class MeshRenderer;
class Transform;
struct BuiltTown;

// Keeps what the player must see in view: a building standing between the camera and the
// rider, a customer at a door or an order bubble fades to see-through until the line of sight
// is clear again. Works on every building of the town alike. On the camera's object; runs
// after the camera has moved.
class SightLineFader : public Component {
  public:
    // One building: its meshes, and the box each fills in the world (buildings never move).
    struct Box {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
    };
    struct Occluder {
        std::vector<MeshRenderer*> renderers;
        std::vector<Box> boxes;  // empty until the building's look is in place
        Box bounds;              // around all of them: most lines of sight miss it
    };

    static constexpr float kFadedOpacity = 0.3f;
    // Opacity gained or lost per second, so a building fades rather than blinks.
    static constexpr float kFadeRate = 4.0f;

    SightLineFader() : Component(Ticks::Late) {}

    void LateUpdate() override;

    std::vector<Occluder> occluders;
    // A point that must stay in view while `shownWhile` is active in the scene: the rider, an
    // asking customer, an order bubble.
    struct Watched {
        const GameObject* shownWhile = nullptr;
        const Transform* at = nullptr;
        glm::vec3 lift{0.0f};  // from the transform's origin to the point
    };

    std::vector<Watched> watched;

  private:
    bool HidesWatched(const Occluder& occluder, glm::vec3 eye) const;
};

// The fader on `camera`, with every building of the town (homes, shop, garage, caravans) as an
// occluder (without the people at them), watching the rider, every asking customer and the
// caravan RV's seated customers.
SightLineFader& AddSightLineFader(Transform& camera, const BuiltTown& town);
