/*
 * Assembles the rider on an existing object, in one pass that starts at BuildRider. The helpers
 * each add one part, either on the rider itself or on child objects that move with it, and hand
 * back the piece that another component has to hold. BuildRider then wires those pieces together:
 * the bar, smoke and bubble go to the visuals, the figure's animator to the animator controller,
 * and the stack's anchors to the stacker. A component therefore has to be added before the helper
 * that fills it in or reads it.
 */
#include "game/player/RiderBuilder.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/audio/AudioDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/Constants.h"
#include "game/player/PlayerAnimatorController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerPizzaController.h"
#include "game/player/PlayerSoundController.h"
#include "game/player/PlayerTrigger.h"
#include "game/player/PlayerVisuals.h"
#include "game/player/RiderCameraFacing.h"
#include "game/player/RiderSpeechBubble.h"
#include "game/player/RiderStackCount.h"
#include "game/stacking/Stacker.h"
#include "game/town/LookBuilder.h"

namespace {

// The motorcycle's footprint: the body collider and, a little larger, the trigger that meets
// the sites' zones.
constexpr glm::vec3 kBodySize{0.7f, 1.6f, 1.9f};
// Half the body's height, so the solid box stands on the rider's origin: 0.8 - 1.6 / 2 = 0. The
// trigger shares this centre and is 1.8 high, so it reaches from -0.1 to 1.7 and dips slightly
// below the ground line.
constexpr glm::vec3 kBodyCenter{0.0f, 0.8f, 0.0f};
constexpr glm::vec3 kTriggerSize{1.0f, 1.8f, 2.2f};
// The bottom box of the stack rides on a rack behind the seat.
constexpr glm::vec3 kFollowTargetPosition{0.0f, 1.25f, -0.95f};
// Lowest of the three displays over the rider: the stack count sits at 4.3 and the speech bubble
// at 5.9, so moving the bar up means checking both.
constexpr glm::vec3 kBarPosition{0.0f, 2.9f, 0.0f};
constexpr glm::vec3 kSmokePosition{0.0f, 0.6f, -0.4f};
constexpr float kEngineVolume = 0.45f;

void AddBody(GameObject& rider) {
    RigidBody& body = rider.AddComponent<RigidBody>(1.0f);
    // It only turns about y: the movement steers it, collisions never tip it over.
    body.SetConstraints(RigidBodyConstraints::FreezeRotationX | RigidBodyConstraints::FreezeRotationZ);
    BoxCollider& solid = rider.AddComponent<BoxCollider>(kBodySize, kBodyCenter);
    // The movement sets the velocity every tick; friction would only eat into it, most at the
    // low speeds of a small deflection. Minimum keeps the ground's friction out of its contacts.
    solid.SetMaterial({0.0f, 0.0f, PhysicsMaterial::Combine::Minimum});

    // The probe is a separate child so that it can carry its own tag and trigger flag while the
    // body's collider stays solid. It sticks out 0.15 past the body on each side, (1.0 - 0.7) / 2
    // across and (2.2 - 1.9) / 2 along.
    GameObject& zoneProbe = RiderChild(rider, "PlayerTrigger");
    zoneProbe.SetTag(std::string(Constants::Tags::Player));
    zoneProbe.AddComponent<BoxCollider>(kTriggerSize, kBodyCenter).SetTrigger(true);
}

// The figure on the seat, and its animator with an idle and a riding state per motorcycle.
Animator& AddFigure(GameObject& rider, const LookLibraries& looks) {
    GameObject& figure = RiderChild(rider, "RiderModel", {0.0f, 1.0f, -0.1f});
    Animator& animator = figure.AddComponent<Animator>();
    using namespace Constants::Game::AnimationKeywords;
    // Makes six states, two for each model. The word order differs: the idle name starts with the
    // model, the riding name ends with it, and code that plays a state has to build the name the
    // same way.
    for (const std::string_view model : {Vespa, Chopper, RacingMotorcycle}) {
        animator.AddStateWithTrigger(std::string(model) + " " + std::string(IdleWord));
        animator.AddStateWithTrigger(std::string(RidingWord) + " " + std::string(model));
    }
    struct Piece {
        const char* mesh;
        glm::vec3 position;
        std::vector<const char*> materials;
    };
    // The mesh name doubles as the child's name. Positions are relative to the figure, which
    // itself sits 1.0 above the rider's origin, so the head ends up at 1.84.
    const Piece pieces[] = {{"RiderBody", {0, 0.35f, 0}, {"Jacket"}},
                            {"RiderArms", {0, 0.55f, 0.05f}, {"Jacket"}},
                            {"RiderHead", {0, 0.84f, 0.02f}, {"Skin"}},
                            {"RiderHelmet", {0, 0.9f, 0.0f}, {"Helmet", "Visor"}}};
    for (const Piece& piece : pieces) {
        MeshRenderer::Materials materials;
        for (const char* name : piece.materials) materials.push_back(looks.materials.Get(name));
        ShowMesh(RiderChild(figure, piece.mesh, piece.position), looks.meshes.Get(piece.mesh),
                 std::move(materials));
    }
    return animator;
}

// Builds the bar empty, with a fill amount of 0 growing from the left, and returns the fill image,
// since that is the part the visuals change while a zone charges.
Image& AddChargeBar(GameObject& rider) {
    const CameraFacing bar = FacingCamera(rider, "ChargeBar", kBarPosition);
    Canvas& canvas =
        UiBuilder::WorldCanvas(rider.scene(), "BarCanvas", &bar.content.transform(), {240, 44}, 200.0f);
    Image* fill = nullptr;
    UiBuilder(canvas)
        .Panel("Background", Place::Fill(), {0.1f, 0.1f, 0.14f, 0.75f}, 22)
        .NoRaycast()
        .Image("Fill", Place::Fill(6))
        .Color({0.35f, 0.85f, 0.35f, 1.0f})
        .Rounded(16)
        .Filled(FillMethod::Horizontal, FillOrigin::Left, 0.0f)
        .NoRaycast()
        .Out(fill)
        .End();
    return *fill;
}

// Each puff grows from 0.25 to 0.9 while its alpha drops to 0, so it fades out instead of popping.
// At 18 puffs a second living 1.2 seconds, about 22 are in the air at once.
ParticleEffect& AddSmoke(GameObject& rider) {
    ParticleEmission smoke;
    smoke.rate = 18.0f;
    smoke.lifetime = 1.2f;
    smoke.startSpeed = 1.2f;
    smoke.startSize = 0.25f;
    smoke.endSize = 0.9f;
    smoke.startColor = {0.35f, 0.35f, 0.38f, 0.85f};
    smoke.endColor = {0.6f, 0.6f, 0.62f, 0.0f};
    smoke.spreadAngle = 30.0f;
    return RiderChild(rider, "OverheatSmoke", kSmokePosition).AddComponent<ParticleEffect>(smoke);
}

}  // namespace

PlayerController& BuildRider(GameObject& rider, const LookLibraries& libraries, AudioDevice& audio) {
    AddBody(rider);
    PlayerController& controller = rider.AddComponent<PlayerController>();
    rider.AddComponent<PlayerMovement>();
    rider.AddComponent<PlayerTrigger>();
    PlayerVisuals& visuals = rider.AddComponent<PlayerVisuals>();
    // The visuals keep pointers to the libraries, not copies, so both libraries must outlive the
    // rider.
    visuals.meshes = &libraries.meshes;
    visuals.materials = &libraries.materials;
    visuals.fillImage = &AddChargeBar(rider);
    visuals.overheatParticle = &AddSmoke(rider);
    // Writes the bubble and its text into the visuals, which is why that component is added first.
    AddSpeechBubble(rider, visuals);

    rider.AddComponent<PlayerAnimatorController>().animator = &AddFigure(rider, libraries);
    Stacker& stacker = rider.AddComponent<Stacker>();
    // Both anchors are children of the rider, so they follow its position and turning without
    // further code.
    stacker.SetStackHolder(&RiderChild(rider, "StackHolder").transform());
    stacker.SetFollowTarget(&RiderChild(rider, "FollowTarget", kFollowTargetPosition).transform());
    rider.AddComponent<PlayerPizzaController>();
    AddStackCount(rider, stacker);

    PlayerSoundController& sound = rider.AddComponent<PlayerSoundController>();
    sound.source = audio.CreateSource();
    sound.source->SetLoop(true);
    sound.source->SetVolume(kEngineVolume);
    return controller;
}
