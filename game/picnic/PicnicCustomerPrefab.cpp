/*
 * Builds the two picnic guest templates out of plain shapes and wires the components that drive
 * them. Registration makes one set of meshes and materials and hands it to both builders, so the
 * copies differ in objects but not in render data. Each build creates a root, hangs a model with
 * every outfit of that sex beneath it, then adds the animator, pile, navigation agent and body.
 * The guest's PicnicCustomerAI receives plain pointers to these pieces and finds nothing by name
 * here, so a piece added to the build must also be assigned in BuildGuest.
 */
#include "game/picnic/PicnicCustomerPrefab.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/scene/Scene.h"
#include "game/core/GameLayers.h"
#include "game/core/PrefabFactory.h"
#include "game/core/PrefabIds.h"
#include "game/data/Constants.h"
#include "game/picnic/PicnicCustomerAI.h"
#include "game/stacking/Stacker.h"

namespace {

// The pile's offsets (where it is carried, where it is put down to eat) are authored in the
// guest's pose units, which are this fraction of a town unit: a pile put 3.5 up and 3 ahead
// lands on the picnic table in front of the seat.
constexpr float kPileSpaceScale = 0.3f;
// Held in front of the chest, in pose units.
constexpr glm::vec3 kCarriedPile{0.0f, 4.0f, 1.8f};

// Radius and height feed both the capsule and the navigation agent, so changing one here keeps
// collision and path finding in step. The height also has to follow the figures: the man's hair
// tops out at 2.03 + 0.16 / 2 = 2.11.
constexpr float kBodyRadius = 0.4f;
constexpr float kBodyHeight = 2.1f;
constexpr float kWalkSpeed = 4.5f;
constexpr float kTurnSpeed = 360.0f;

using SharedMesh = std::shared_ptr<const Mesh>;
using SharedMaterial = std::shared_ptr<const Material>;

// The material is filled in while still mutable and then frozen behind a pointer to const, because
// many guests share it and a change through one would recolour the others.
SharedMaterial Colored(std::string name, glm::vec4 color) {
    Material material;
    material.name = std::move(name);
    material.color = color;
    return std::make_shared<const Material>(std::move(material));
}

// One outfit: what the body, the legs, the hair and the skin are coloured.
struct Outfit {
    SharedMaterial top;
    SharedMaterial legs;
    SharedMaterial hair;
    SharedMaterial skin;
};

// The outfit name is the prefix of its four material names: "GuestManTeal" gives
// "GuestManTealTop", "GuestManTealLegs" and so on. Keep the prefixes distinct so that the
// materials can be told apart.
Outfit MakeOutfit(const std::string& name, glm::vec4 top, glm::vec4 legs, glm::vec4 hair, glm::vec4 skin) {
    return {Colored(name + "Top", top), Colored(name + "Legs", legs), Colored(name + "Hair", hair),
            Colored(name + "Skin", skin)};
}

constexpr glm::vec4 kLightSkin{0.96f, 0.80f, 0.66f, 1};
constexpr glm::vec4 kTanSkin{0.80f, 0.58f, 0.42f, 1};
constexpr glm::vec4 kDarkSkin{0.46f, 0.31f, 0.22f, 1};

// Made once and shared by every copy of both templates, like any other look.
struct GuestLooks {
    // Sizes here and positions in ManOutfit and WomanOutfit belong together: a part is placed by
    // its centre, so a taller leg also needs a higher leg position and a higher torso.
    SharedMesh leg = std::make_shared<const Mesh>(MeshShapes::Box({0.22f, 0.8f, 0.26f}));
    SharedMesh shin = std::make_shared<const Mesh>(MeshShapes::Box({0.18f, 0.45f, 0.2f}));
    SharedMesh torso = std::make_shared<const Mesh>(MeshShapes::RoundedBox({0.62f, 0.76f, 0.36f}, 0.08f));
    SharedMesh arm = std::make_shared<const Mesh>(MeshShapes::Box({0.15f, 0.62f, 0.17f}));
    SharedMesh dress = std::make_shared<const Mesh>(MeshShapes::Cone(0.46f, 1.3f, 10));
    SharedMesh head = std::make_shared<const Mesh>(MeshShapes::Sphere(0.25f, 1));
    SharedMesh shortHair = std::make_shared<const Mesh>(MeshShapes::RoundedBox({0.52f, 0.16f, 0.52f}, 0.05f));
    SharedMesh longHair = std::make_shared<const Mesh>(MeshShapes::RoundedBox({0.54f, 0.62f, 0.2f}, 0.06f));
    SharedMesh hairTop = std::make_shared<const Mesh>(MeshShapes::Sphere(0.28f, 1));

    // BuildGuest takes the array of one sex or the other through a single reference type, so both
    // arrays must keep the same length.
    std::array<Outfit, 3> men{
        MakeOutfit("GuestManTeal", {0.20f, 0.62f, 0.60f, 1}, {0.20f, 0.24f, 0.40f, 1},
                   {0.35f, 0.22f, 0.12f, 1}, kLightSkin),
        MakeOutfit("GuestManOrange", {0.95f, 0.55f, 0.20f, 1}, {0.30f, 0.40f, 0.60f, 1},
                   {0.10f, 0.10f, 0.11f, 1}, kTanSkin),
        MakeOutfit("GuestManGreen", {0.42f, 0.70f, 0.30f, 1}, {0.62f, 0.56f, 0.40f, 1},
                   {0.90f, 0.78f, 0.40f, 1}, kDarkSkin),
    };
    // The second colour is the skin tone again, which makes the shins below the dress look bare.
    // It still becomes a material of its own, separate from the skin's.
    std::array<Outfit, 3> women{
        MakeOutfit("GuestWomanRed", {0.88f, 0.30f, 0.35f, 1}, kLightSkin, {0.92f, 0.80f, 0.45f, 1},
                   kLightSkin),
        MakeOutfit("GuestWomanPurple", {0.60f, 0.40f, 0.80f, 1}, kDarkSkin, {0.10f, 0.10f, 0.11f, 1},
                   kDarkSkin),
        MakeOutfit("GuestWomanYellow", {0.98f, 0.80f, 0.30f, 1}, kTanSkin, {0.60f, 0.25f, 0.15f, 1},
                   kTanSkin),
    };
};

// Mesh and material are taken by value: the caller's shared pointer is copied, which adds an owner
// but duplicates no geometry, and that copy is then moved into the component. The looks therefore
// stay intact for the next guest.
void AddPart(GameObject& parent, const char* name, glm::vec3 position, SharedMesh mesh,
             SharedMaterial material) {
    GameObject& part = parent.scene().CreateObject(name, &parent.transform());
    part.transform().SetLocalPosition(position);
    part.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    part.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
}

// Hangs all parts under one object, so the whole outfit can be handled through the single
// reference returned. Heights count up from the model's origin at the feet.
GameObject& ManOutfit(GameObject& model, const std::string& name, const GuestLooks& looks,
                      const Outfit& outfit) {
    GameObject& look = model.scene().CreateObject(name, &model.transform());
    // A leg 0.8 tall centred at 0.4 stands exactly on the ground.
    AddPart(look, "LeftLeg", {-0.14f, 0.4f, 0}, looks.leg, outfit.legs);
    AddPart(look, "RightLeg", {0.14f, 0.4f, 0}, looks.leg, outfit.legs);
    // The torso, 0.76 tall about 1.19, spans 0.81 to 1.57 and so starts just above the legs' top
    // at 0.8.
    AddPart(look, "Torso", {0, 1.19f, 0}, looks.torso, outfit.top);
    AddPart(look, "LeftArm", {-0.4f, 1.22f, 0.04f}, looks.arm, outfit.top);
    AddPart(look, "RightArm", {0.4f, 1.22f, 0.04f}, looks.arm, outfit.top);
    AddPart(look, "Head", {0, 1.84f, 0}, looks.head, outfit.skin);
    AddPart(look, "Hair", {0, 2.03f, -0.02f}, looks.shortHair, outfit.hair);
    return look;
}

// Same scheme as the man's outfit, but the dress replaces torso and thighs, so only shins are
// needed, and the arms take the skin's material instead of the top's. Arms sit at 0.34 from the
// middle rather than 0.4.
GameObject& WomanOutfit(GameObject& model, const std::string& name, const GuestLooks& looks,
                        const Outfit& outfit) {
    GameObject& look = model.scene().CreateObject(name, &model.transform());
    AddPart(look, "LeftShin", {-0.12f, 0.23f, 0}, looks.shin, outfit.legs);
    AddPart(look, "RightShin", {0.12f, 0.23f, 0}, looks.shin, outfit.legs);
    AddPart(look, "Dress", {0, 0.95f, 0}, looks.dress, outfit.top);
    AddPart(look, "LeftArm", {-0.34f, 1.24f, 0.04f}, looks.arm, outfit.skin);
    AddPart(look, "RightArm", {0.34f, 1.24f, 0.04f}, looks.arm, outfit.skin);
    AddPart(look, "Head", {0, 1.84f, 0}, looks.head, outfit.skin);
    AddPart(look, "HairTop", {0, 1.92f, -0.04f}, looks.hairTop, outfit.hair);
    AddPart(look, "LongHair", {0, 1.68f, -0.2f}, looks.longHair, outfit.hair);
    return look;
}

// Both lists run in the same order: idle, walk, idle with a box, walk with a box, sit and eat.
// They must have equal lengths, since the conditional needs both arrays to be of one type.
Animator& AddAnimator(GameObject& model, bool isMale) {
    namespace A = Constants::Game::AnimationKeywords;
    Animator& animator = model.AddComponent<Animator>();
    // The first state is the one playing before anything is asked of the guest.
    const std::array<std::string_view, 5> states =
        isMale ? std::array{A::MaleIdle, A::PedestrianWalk, A::MaleCarryBoxIdle, A::MaleCarryBox, A::SitEat}
               : std::array{A::CustomerIdle, A::FemaleWalk, A::CarryBoxIdle, A::CarryBox,
                            A::SittingEatingFemale};
    for (const std::string_view state : states) animator.AddState(std::string(state));
    return animator;
}

// Each call makes a new object at the same starting place. The Stacker gets two separate points,
// so moving one leaves the other where it is.
Transform& CarriedPilePoint(GameObject& pileSpace, const char* name) {
    Transform& point = pileSpace.scene().CreateObject(name, &pileSpace.transform()).transform();
    point.SetLocalPosition(kCarriedPile);
    return point;
}

// The scale sits on a child object rather than on the guest, so it shrinks the pile's offsets
// without shrinking the body. The carried position (0, 4, 1.8) becomes 0.3 times that, (0, 1.2,
// 0.54), measured from the guest: chest height and a little ahead.
Stacker& AddPile(GameObject& guest) {
    Scene& scene = guest.scene();
    GameObject& pileSpace = scene.CreateObject("PileSpace", &guest.transform());
    pileSpace.transform().SetLocalScale(glm::vec3(kPileSpaceScale));
    Stacker& stacker = guest.AddComponent<Stacker>();
    stacker.SetStackHolder(&CarriedPilePoint(pileSpace, "StackHolder"));
    stacker.SetFollowTarget(&CarriedPilePoint(pileSpace, "FollowTarget"));
    return stacker;
}

NavAgent& AddAgent(GameObject& guest) {
    NavAgent& agent = guest.AddComponent<NavAgent>();
    agent.SetSpeed(kWalkSpeed);
    agent.SetAngularSpeed(kTurnSpeed);
    // A little wider than the capsule, 0.5 against 0.4, so paths leave a gap of 0.1 between the
    // body and what the agent steers around.
    agent.SetRadius(kBodyRadius + 0.1f);
    agent.SetHeight(kBodyHeight);
    return agent;
}

RigidBody& AddBody(GameObject& guest) {
    guest.SetLayer(GameLayers::Walkers);
    // The guest's origin is at its feet, so the capsule's centre is raised by half the height, to
    // 1.05. Centred on the origin it would sink halfway into the ground.
    guest.AddComponent<CapsuleCollider>(kBodyRadius, kBodyHeight, CapsuleDirection::Y,
                                        glm::vec3(0.0f, kBodyHeight * 0.5f, 0.0f));
    // The agent moves the guest; a kinematic body follows it and meets the counter's zone.
    RigidBody& body = guest.AddComponent<RigidBody>(1.0f);
    body.SetKinematic(true);
    return body;
}

// Animator and outfits go on the model, while the pile, agent, capsule and body go on the root:
// the agent moves the root and everything else is carried along as its children.
GameObject& BuildGuest(Scene& scene, Transform& parent, int id, const char* name, bool isMale,
                       const GuestLooks& looks) {
    GameObject& guest = CreatePrefabRoot(scene, parent, id, name);
    GameObject& model = scene.CreateObject("Model", &guest.transform());
    PicnicCustomerAI& customer = guest.AddComponent<PicnicCustomerAI>();
    const std::array<Outfit, 3>& outfits = isMale ? looks.men : looks.women;
    // Builds every outfit of the chosen sex, in array order, so visuals[i] is the object named
    // "Look" plus i. None is hidden at this point; picking the one to show is left to later code.
    for (std::size_t i = 0; i < outfits.size(); ++i) {
        const std::string lookName = "Look" + std::to_string(i);
        customer.visuals.push_back(isMale ? &ManOutfit(model, lookName, looks, outfits[i])
                                          : &WomanOutfit(model, lookName, looks, outfits[i]));
    }
    customer.isMale = isMale;
    customer.animator = &AddAnimator(model, isMale);
    customer.stacker = &AddPile(guest);
    // The same constant that placed the Stacker's two points, so a reset to this value agrees with
    // how they were built. It is in pose units, relative to PileSpace, not to the guest.
    customer.stacksResetLocalPos = kCarriedPile;
    customer.agent = &AddAgent(guest);
    customer.rb = &AddBody(guest);
    return guest;
}

}  // namespace

void RegisterPicnicCustomerPrefabs(PrefabFactory& factory) {
    // Each builder captures its own shared pointer, so the looks outlive this function and last as
    // long as either builder does. Capturing by reference would leave the builders with a dangling
    // pointer once registration returns.
    const auto looks = std::make_shared<const GuestLooks>();
    factory.Register("PicnicCustomerA", PrefabIds::PicnicCustomerA,
                     [looks](Scene& scene, Transform& parent) -> GameObject& {
                         return BuildGuest(scene, parent, PrefabIds::PicnicCustomerA, "PicnicCustomerA", true,
                                           *looks);
                     });
    // Differs from the first builder in id, name and the false for isMale, which selects the
    // women's outfits and animation states.
    factory.Register("PicnicCustomerB", PrefabIds::PicnicCustomerB,
                     [looks](Scene& scene, Transform& parent) -> GameObject& {
                         return BuildGuest(scene, parent, PrefabIds::PicnicCustomerB, "PicnicCustomerB",
                                           false, *looks);
                     });
}
