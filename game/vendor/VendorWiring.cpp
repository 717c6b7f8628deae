#include "game/vendor/VendorWiring.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "game/core/LevelManager.h"
#include "game/data/Constants.h"
#include "game/data/GameSettings.h"
#include "game/town/BuiltTown.h"
#include "game/town/LockedLook.h"
#include "game/town/LookBuilder.h"
#include "game/town/UnlockPop.h"
#include "game/vendor/VendorAI.h"
#include "game/vendor/VendorAnimatorController.h"
#include "game/vendor/VendorTrigger.h"

namespace {

// The person and the cart, from the heels to the front of the cart, a little off the ground.
constexpr glm::vec3 kBodySize{1.5f, 1.9f, 2.6f};
constexpr glm::vec3 kBodyCenter{0.0f, 1.05f, 0.1f};
constexpr float kAgentRadius = 0.9f;
constexpr float kUnlockPulseDuration = 0.6f;
constexpr float kUnlockPulsePeak = 1.15f;

InteractionSpriteParameters VendorIndicatorTargets() {
    InteractionSpriteParameters targets;
    targets.enteredColorEnough = {0.35f, 0.9f, 0.4f, 1};
    targets.enteredColorNotEnough = {0.95f, 0.35f, 0.3f, 1};
    targets.enteredLocalScale = {1.2f, 1.2f, 1.2f};
    return targets;
}

// The body turns dynamic once the vendor is bought, but the agent alone moves the vendor:
// frozen on every axis and without gravity, the simulation never pushes it, so the agent's
// placement each frame is never fought; riders and pick-ups still bump into it.
RigidBody& AddBody(GameObject& vendor) {
    RigidBody& body = vendor.AddComponent<RigidBody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    body.SetConstraints(RigidBodyConstraints::FreezeAll);
    // Also what the sensor feels the building zones with, once the unlock zone is off.
    vendor.AddComponent<BoxCollider>(kBodySize, kBodyCenter);
    return body;
}

NavAgent& AddAgent(GameObject& vendor) {
    NavAgent& agent = vendor.AddComponent<NavAgent>();
    agent.SetRadius(kAgentRadius);
    return agent;
}

VendorAnimatorController& AddAnimator(GameObject& vendor, GameObject& visuals) {
    Animator& animator = visuals.AddComponent<Animator>();
    animator.AddState(std::string(Constants::Game::AnimationKeywords::IdleWord));
    animator.AddState(VendorAI::PushState);
    VendorAnimatorController& controller = vendor.AddComponent<VendorAnimatorController>();
    controller.animator = &animator;
    return controller;
}

ClipPlayer& AddUnlockClip(GameObject& visuals) {
    ClipPlayer& clip = visuals.AddComponent<ClipPlayer>();
    clip.AddScalePulse(VendorAI::UnlockClip, kUnlockPulseDuration, kUnlockPulsePeak);
    return clip;
}

}  // namespace

VendorAI& WireVendor(const BuiltVendor& built, LevelManager& level, const LookLibraries& libraries,
                     const GameSettings& settings) {
    GameObject& object = *built.object;
    RigidBody& body = AddBody(object);
    AddAgent(object);
    AddAnimator(object, *built.visuals);
    object.AddComponent<VendorTrigger>();

    VendorAI& vendor = object.AddComponent<VendorAI>();
    vendor.rb = &body;
    vendor.lockGo = built.priceTag.lock;
    vendor.unlockPriceText = built.priceTag.priceText;
    vendor.unlockPriceSprite = built.priceTag.priceSprite;
    vendor.unlockCollider = built.unlockZone.collider;
    vendor.indicator.interactionIndicatorTransform = built.indicator.transform;
    vendor.indicator.interactionIndicatorSprite = built.indicator.sprite;
    vendor.indicator.interactionParameters = VendorIndicatorTargets();
    vendor.unlockAnimation = &AddUnlockClip(*built.visuals);
    vendor.unlockPop =
        &AddUnlockPop(*built.object, vendor.unlockAnimation, built.indicator.transform->Position());
    vendor.lockedLook = AddLockedLook(*built.visuals, libraries.materials, settings.lockedMat);
    level.vendorAI = &vendor;
    return vendor;
}
