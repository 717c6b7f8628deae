/*
 * Assembles the object tree shared by the scooter couriers: scooter meshes, nav agent, kinematic
 * body, stacker and an animated rider. The looks come from tables of parts, in which the paint
 * fills the coloured slots and the rest is fixed. Positions are local to the parent, so moving the
 * courier's root carries everything along. The caller gets back the root, the body collider and
 * the animator, the pieces that a courier kind's own components refer to.
 */
#include "game/staff/ScooterCourierBuilder.h"

#include <glm/vec3.hpp>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/Scene.h"
#include "game/core/GameLayers.h"
#include "game/core/PrefabFactory.h"
#include "game/stacking/Stacker.h"
#include "game/staff/CourierAnimatorBase.h"
#include "game/town/LookBuilder.h"

namespace {

constexpr glm::vec3 kBodySize{0.7f, 1.6f, 1.7f};
// Half the height of 1.6, so the box reaches from the root's own level up to 1.6.
constexpr glm::vec3 kBodyCenter{0.0f, 0.8f, 0.0f};
// The bottom box rides on the rack behind the seat.
constexpr glm::vec3 kFollowTargetPosition{0.0f, 1.2f, -0.9f};
// Wider than the body's half-width of 0.35 but short of its half-length of 0.85, so the agent's
// circle does not cover the scooter's ends.
constexpr float kAgentRadius = 0.5f;
constexpr float kAgentAcceleration = 12.0f;

// One mesh of a model; the mesh name also names the child object that shows it.
struct Part {
    const char* mesh;
    glm::vec3 position;
    std::vector<const char*> materials;
    glm::vec3 scale{1.0f};
};

// The scooter of the rider's first motorcycle in the business's colour: couriers read apart
// from the player at a glance.
std::vector<Part> ScooterParts(const CourierPaint& paint) {
    return {
        {"BackWheel", {0, 0.26f, -0.5f}, {"Rubber", "Silver"}, glm::vec3(0.7f)},
        {"FrontWheel", {0, 0.26f, 0.62f}, {"Rubber", "Silver"}, glm::vec3(0.7f)},
        {"HandleBar", {0, 1.05f, 0.5f}, {paint.scooter, "Chrome"}},
        {"VespaBody", {0, 0.5f, -0.25f}, {paint.scooter}},
        {"VespaLegShield", {0, 0.62f, 0.45f}, {paint.scooter}},
        {"VespaSeat", {0, 0.82f, -0.25f}, {"Black"}},
        {"Headlight", {0, 1.12f, 0.58f}, {"Lamp"}},
        {"Taillight", {0, 0.72f, -0.78f}, {"BrakeLight"}},
    };
}

// Offsets are measured from the figure, which AddFigure places at height 1: the head at 0.84 ends
// up 1.84 above the courier's root.
std::vector<Part> FigureParts(const CourierPaint& paint) {
    return {
        {"RiderBody", {0, 0.35f, 0}, {paint.shirt}},
        {"RiderArms", {0, 0.55f, 0.05f}, {paint.shirt}},
        {"RiderHead", {0, 0.84f, 0.02f}, {"Skin"}},
        {"RiderHelmet", {0, 0.9f, 0.0f}, {paint.scooter, "Visor"}},
    };
}

// The new object is parented on creation, so the position given is relative to the parent.
GameObject& Child(GameObject& parent, std::string name, glm::vec3 localPosition = glm::vec3(0.0f)) {
    GameObject& child = parent.scene().CreateObject(std::move(name), &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

void AddParts(GameObject& parent, const std::vector<Part>& parts, const LookLibraries& libraries) {
    for (const Part& part : parts) {
        GameObject& piece = Child(parent, part.mesh, part.position);
        piece.transform().SetLocalScale(part.scale);
        MeshRenderer::Materials materials;
        // Materials keep the order listed in the part, so reordering a list changes the order
        // handed to the mesh.
        for (const char* name : part.materials) materials.push_back(libraries.materials.Get(name));
        ShowMesh(piece, libraries.meshes.Get(part.mesh), std::move(materials));
    }
}

Animator& AddFigure(GameObject& courier, const CourierPaint& paint, const LookLibraries& libraries) {
    GameObject& figure = Child(courier, "CourierModel", {0.0f, 1.0f, -0.1f});
    Animator& animator = figure.AddComponent<Animator>();
    // The idle state's name is also the idle trigger's text, so this one entry serves both
    // PlayIdleState and SetIdle. Both names come from CourierAnimatorBase, which keeps them equal
    // to what the couriers set.
    animator.AddStateWithTrigger(std::string(CourierAnimatorBase::IdleState));
    animator.AddStateWithTrigger(std::string(CourierAnimatorBase::RidingTrigger));
    AddParts(figure, FigureParts(paint), libraries);
    return animator;
}

void AddAgent(GameObject& courier) {
    NavAgent& agent = courier.AddComponent<NavAgent>();
    agent.SetRadius(kAgentRadius);
    agent.SetAcceleration(kAgentAcceleration);
}

// Kinematic: the agent moves the courier, the body only carries it into the zones.
BoxCollider& AddBody(GameObject& courier) {
    courier.SetLayer(GameLayers::Walkers);
    RigidBody& body = courier.AddComponent<RigidBody>(1.0f);
    body.SetKinematic(true);
    body.SetUseGravity(false);
    // Returned so that the trigger component can be given this collider, which it later enables
    // and makes solid.
    return courier.AddComponent<BoxCollider>(kBodySize, kBodyCenter);
}

void AddStacker(GameObject& courier) {
    Stacker& stacker = courier.AddComponent<Stacker>();
    // The holder starts under the courier, but CourierBase::SetUp moves it under the level. The
    // follow target stays a child and keeps moving with the scooter, giving the pile a point to
    // trail.
    stacker.SetStackHolder(&Child(courier, "StackHolder").transform());
    stacker.SetFollowTarget(&Child(courier, "FollowTarget", kFollowTargetPosition).transform());
}

}  // namespace

ScooterCourier BuildScooterCourier(Scene& scene, Transform& parent, int id, std::string name,
                                   const CourierPaint& paint, const LookLibraries& libraries) {
    // The root comes first because every later step adds a component or a child to it.
    GameObject& courier = CreatePrefabRoot(scene, parent, id, std::move(name));
    AddParts(Child(courier, "Scooter"), ScooterParts(paint), libraries);
    AddAgent(courier);
    BoxCollider& mainCollider = AddBody(courier);
    AddStacker(courier);
    Animator& animator = AddFigure(courier, paint, libraries);
    return {courier, mainCollider, animator};
}
