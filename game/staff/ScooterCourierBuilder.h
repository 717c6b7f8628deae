#pragma once
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/PrefabFactory.h"

class Animator;
class BoxCollider;
class GameObject;
class Scene;
class Transform;
struct LookLibraries;

// The colours that tell one business's couriers from another's.
struct CourierPaint {
    const char* scooter;  // the scooter's body, also the helmet
    const char* shirt;
};

// What a courier template's kind wires its components to.
struct ScooterCourier {
    GameObject& root;
    BoxCollider& mainCollider;
    Animator& animator;
};

// The body every courier template shares: a figure on a scooter made of the motorcycle and
// rider meshes, with an animator of the states "Vespa Idle" and "Riding Vespa" (each with its
// trigger), a navigation agent, a kinematic rigid body with one solid body collider (the
// sites' zones are the triggers, so every zone reports once), and a stacker whose pile rests
// on a rack behind the seat. The root carries OPrefabInfo(id); the caller adds the courier's
// own components. The libraries need the motorcycle and rider meshes and materials.
ScooterCourier BuildScooterCourier(Scene& scene, Transform& parent, int id, std::string name,
                                   const CourierPaint& paint, const LookLibraries& libraries);

// Registers a scooter courier template: the shared body with the given trigger, animation and
// AI components. The libraries must outlive the factory.
template <class AI, class Trigger, class Animator>
void RegisterScooterCourier(PrefabFactory& factory, const LookLibraries& libraries, int id, const char* name,
                            CourierPaint paint) {
    factory.Register(name, id, [&libraries, id, name, paint](Scene& scene, Transform& parent) -> GameObject& {
        const ScooterCourier built = BuildScooterCourier(scene, parent, id, name, paint, libraries);
        built.root.AddComponent<Trigger>().mainCollider = &built.mainCollider;
        built.root.AddComponent<Animator>().animator = &built.animator;
        built.root.AddComponent<AI>();
        return built.root;
    });
}
