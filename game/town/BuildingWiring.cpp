/*
 * Turns a house placed by the town builder into a working Building with its customer. WireBuilding
 * copies the layout values and the references to the built parts into a new component, adds the
 * unlock clip and burst, and then calls WireCustomer. That function marks the door spot and lets
 * one helper each add the looks, the order bubble and the box stack, every helper filling its own
 * fields of BuildingCustomer. The building is passed on to the bubble helper, so its fields are
 * set before the customer is wired.
 */
#include "game/town/BuildingWiring.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/Scene.h"
#include "game/data/Constants.h"
#include "game/data/GameSettings.h"
#include "game/stacking/Stacker.h"
#include "game/town/Building.h"
#include "game/town/BuildingCustomer.h"
#include "game/town/BuiltTown.h"
#include "game/town/CustomerLooks.h"
#include "game/town/LookBuilder.h"
#include "game/town/UnlockPop.h"

namespace {

namespace Keywords = Constants::Game::AnimationKeywords;

constexpr float kUnlockPulseDuration = 0.6f;
// The pulse peaks at 12% above normal size and lasts 0.6 s, well within the 2 s unlock delay, so
// it is over before the look changes to the owned one.
constexpr float kUnlockPulsePeak = 1.12f;
// The confetti bursts from the door, above the customer's head.
constexpr glm::vec3 kBurstLift{0.0f, 2.5f, 0.0f};
// The bubble floats above the customer's head; the boxes are held in front of its chest.
constexpr glm::vec3 kBubblePosition{0, 3.4f, 0};
constexpr glm::vec3 kCarryPoint{0, 1.25f, 0.6f};
constexpr glm::vec4 kBubbleColour{1, 1, 1, 0.95f};
constexpr glm::vec4 kInkColour{0.15f, 0.15f, 0.2f, 1};
constexpr float kCountFontSize = 0.8f;
// The thank-you line wraps to two lines inside the bubble, which doubles while it shows, so
// it stays large enough to read at a phone's size.
constexpr float kResponseFontSize = 0.2f;
// Narrower than the 2.6 wide bubble by 0.3, which leaves centred text about 0.15 on each side.
constexpr float kResponseWrapWidth = 2.3f;

InteractionSpriteParameters BuildingIndicatorTargets() {
    InteractionSpriteParameters targets;
    targets.enteredColorEnough = {0.35f, 0.9f, 0.4f, 1};
    targets.enteredColorNotEnough = {0.95f, 0.35f, 0.3f, 1};
    targets.enteredLocalScale = {1.2f, 1.2f, 1.2f};
    return targets;
}

// The position is relative to the parent, so an offset given for a part of the bubble is measured
// in the bubble's own turned frame.
GameObject& Child(GameObject& parent, std::string name, glm::vec3 localPosition = {0, 0, 0}) {
    GameObject& child = parent.scene().CreateObject(std::move(name), &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

Animator& AddCustomerAnimator(GameObject& looks, std::string_view idle, std::string_view carryIdle,
                              std::string_view carryMove) {
    Animator& animator = looks.AddComponent<Animator>();
    animator.AddState(std::string(idle));
    animator.AddState(std::string(carryIdle));
    animator.AddState(std::string(carryMove));
    return animator;
}

// One animator on each holder serves all the looks beneath it. The male and female sets register
// different state names, so a pose has to be chosen by the customer's sex.
void AddLooks(BuildingCustomer& customer, const MeshLibrary& meshes) {
    GameObject& self = customer.gameObject();
    GameObject& male = Child(self, "MaleVisuals");
    customer.maleAnimator =
        &AddCustomerAnimator(male, Keywords::MaleIdle, Keywords::MaleCarryBoxIdle, Keywords::MaleCarryBox);
    // Every look is built here in index order, so maleVisuals[i] is look i.
    for (int i = 0; i < CustomerLooks::MaleLookCount; ++i)
        customer.maleVisuals.push_back(&CustomerLooks::AddMaleLook(male, i, meshes));
    GameObject& female = Child(self, "FemaleVisuals");
    customer.femaleAnimator =
        &AddCustomerAnimator(female, Keywords::CustomerIdle, Keywords::CarryBoxIdle, Keywords::CarryBox);
    for (int i = 0; i < CustomerLooks::FemaleLookCount; ++i)
        customer.femaleVisuals.push_back(&CustomerLooks::AddFemaleLook(female, i, meshes));
}

TextLabel3D& AddLabel(GameObject& object, float fontSize) {
    TextLabel3D& label = object.AddComponent<TextLabel3D>();
    label.SetFontSize(fontSize);
    label.SetColor(kInkColour);
    label.SetBold(true);
    // Above the pizza icon's order of 1, so the text is drawn over it.
    label.SetSortingOrder(2);
    return label;
}

// The bubble faces the camera's default view. The count label's holder is turned by the
// customer toward the street; its mount undoes that turn for this building's side of the town,
// so the count reads upright from the camera whichever side it is on.
void AddBubble(BuildingCustomer& customer, const Building& building, glm::quat cameraFacing) {
    GameObject& bubble = Child(customer.gameObject(), "Indicator", kBubblePosition);
    // Sets the world rotation, not the local one, so the bubble faces the camera whichever way the
    // house and its customer are turned.
    bubble.transform().SetRotation(cameraFacing);
    SpriteRenderer& background = bubble.AddComponent<SpriteRenderer>();
    background.SetSprite("RoundedRect");
    background.SetSize({2.6f, 1.3f});
    background.SetColor(kBubbleColour);
    customer.Indicator = &bubble;

    // The small z offset keeps the icon out of the background's plane; the labels get offsets of
    // their own for the same reason.
    GameObject& pizza = Child(bubble, "IndicatorPizzaImage", {-0.6f, 0, -0.01f});
    SpriteRenderer& icon = pizza.AddComponent<SpriteRenderer>();
    icon.SetSprite("Pizza");
    icon.SetSize({0.95f, 0.95f});
    icon.SetSortingOrder(1);
    customer.IndicatorPizzaImage = &pizza;

    GameObject& mount = Child(bubble, "IndicatorTextMount", {0.5f, 0, -0.01f});
    GameObject& holder = Child(mount, "IndicatorTextParent");
    customer.IndicatorTextParent = &holder.transform();
    // Has to run after IndicatorTextParent is assigned and before the mount is turned, because the
    // mount takes the inverse of the rotation set here. If the holder is turned by 180 degrees,
    // the mount gets -180 and the two cancel out. Building::Initialize repeats this call later,
    // and the count stays upright as long as the turn comes out the same.
    customer.RepositionIndicatorTextParent(building);
    mount.transform().SetLocalRotation(glm::inverse(holder.transform().LocalRotation()));
    customer.IndicatorText = &AddLabel(Child(holder, "IndicatorText"), kCountFontSize);

    GameObject& response = Child(bubble, "IndicatorResponseText", {0, 0, -0.02f});
    customer.IndicatorResponseText = &AddLabel(response, kResponseFontSize);
    customer.IndicatorResponseText->SetWrapWidth(kResponseWrapWidth);
    // Compares the responses by length, not alphabetically, and reserves room for the longest:
    // among lines of 10, 24 and 18 characters it would reserve 24.
    customer.IndicatorResponseText->ReserveText(
        std::ranges::max(Constants::Game::CustomerResponses::all, {}, &std::string_view::size).size());
    // Hidden separately from the bubble, so that switching the bubble on for an order does not
    // bring up the thank-you line with it.
    response.SetActive(false);
    bubble.SetActive(false);
}

void AddStack(BuildingCustomer& customer) {
    GameObject& self = customer.gameObject();
    Stacker& stacker = self.AddComponent<Stacker>();
    stacker.SetStackHolder(&Child(self, "StackHolder").transform());
    // The chest offset belongs to the follow target; the holder stays at the customer's origin.
    stacker.SetFollowTarget(&Child(self, "FollowTarget", kCarryPoint).transform());
    customer.stacker = &stacker;
}

BuildingCustomer& WireCustomer(const BuiltBuilding& built, const Building& building,
                               const LookLibraries& libraries, glm::quat cameraFacing) {
    GameObject& self = *built.customer;
    // The door spot is where the customer was placed.
    GameObject& ask = built.object->scene().CreateObject("AskTransform", self.transform().Parent());
    ask.transform().SetLocalPositionAndRotation(self.transform().LocalPosition(),
                                                self.transform().LocalRotation());

    BuildingCustomer& customer = self.AddComponent<BuildingCustomer>();
    customer.AskTransform = &ask.transform();
    AddLooks(customer, libraries.meshes);
    AddBubble(customer, building, cameraFacing);
    AddStack(customer);
    return customer;
}

}  // namespace

// Only assembles the parts. The settings pointer, price and record stay unset until
// Building::Initialize, which has to run before SetVisuals or a purchase.
Building& WireBuilding(const BuiltBuilding& built, const LookLibraries& libraries,
                       const GameSettings& settings) {
    GameObject& object = *built.object;
    Building& building = object.AddComponent<Building>();
    building.id = built.layout->id;
    building.Name = built.layout->name;
    building.isUnlocked = built.layout->unlocked;
    building.meshFilter = built.meshFilter;
    building.meshRenderer = built.meshRenderer;
    building.lockGo = built.priceTag.lock;
    building.unlockPriceText = built.priceTag.priceText;
    building.unlockPriceSprite = built.priceTag.priceSprite;
    building.indicator.interactionIndicatorTransform = built.indicator.transform;
    building.indicator.interactionIndicatorSprite = built.indicator.sprite;
    building.indicator.interactionParameters = BuildingIndicatorTargets();
    // Kept as a pointer and read at each SetVisuals, so the libraries must outlive the building.
    building.lookLibraries = &libraries;

    // Placed on the building's own object, so the whole house pulses together with its children.
    ClipPlayer& clip = object.AddComponent<ClipPlayer>();
    clip.AddScalePulse(Building::UnlockClip, kUnlockPulseDuration, kUnlockPulsePeak);
    building.unlockAnimation = &clip;
    building.unlockPop = &AddUnlockPop(object, &clip, built.indicator.transform->Position() + kBurstLift);

    // The facing comes from the settings, not from the live camera, and is read once: changing the
    // angles later does not turn a bubble that is already built.
    building.Customer =
        &WireCustomer(built, building, libraries, math::FromEuler(settings.cameraEulerAngles));
    return building;
}
