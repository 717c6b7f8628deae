/*
 * Builds a small town in code and lets the player ride a scooter through it. BuildDemo sets up
 * fog, sun and camera, then calls one builder per group of things. Solid shapes go through Place,
 * which joins a mesh with materials made by Paint, while signs and ground marks are sprites and
 * labels added directly. After that two components do the moving: Spin turns the coin pivots, and
 * DemoRider reads a shared WindowInput, moves the rider and pulls the camera after it. The camera
 * has to exist before the rider's component, which keeps a reference to its transform.
 */
#include "app/windowed/DemoGame.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/Scene.h"

namespace {

using Materials = MeshRenderer::Materials;

// Degrees applied z, then x, then y, as the game's rotations are.
glm::quat Euler(float x, float y, float z) {
    // The rightmost factor acts first, hence the order of the product. Euler(90, 0, 0) turns the y
    // axis onto z, which lays sprites flat on the ground and stands coin discs on edge.
    return glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
}

// Emission defaults to black, so a paint gives off no light of its own unless the caller asks for
// it.
std::shared_ptr<const Material> Paint(MaterialLibrary& library, const std::string& name, glm::vec3 rgb,
                                      glm::vec3 emission = glm::vec3(0.0f)) {
    Material m;
    m.name = name;
    m.color = glm::vec4(rgb, 1.0f);
    m.emission = emission;
    return library.Register(std::move(m));
}

// glm::quat takes w first, so the default rotation (1, 0, 0, 0) is the identity. With a parent,
// position, rotation and scale are relative to it. The materials must be listed in the order of
// the mesh's submeshes.
GameObject& Place(Scene& scene, const std::string& name, std::shared_ptr<const Mesh> mesh,
                  Materials materials, glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0),
                  glm::vec3 scale = glm::vec3(1.0f), Transform* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent);
    object.transform().SetLocalPositionAndRotation(position, rotation);
    object.transform().SetLocalScale(scale);
    object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    object.AddComponent<MeshRenderer>().SetSharedMaterials(std::move(materials));
    return object;
}

// Walls, roof, then door and windows: one mesh, three materials.
Mesh HouseMesh() {
    MeshBuilder b;
    // Each part is centred half its height above what it stands on: the walls, 3 high, at 1.5, and
    // the roof, 1.8 high, at 3 + 0.9 = 3.9.
    b.Append(MeshShapes::Box({4, 3, 4}), glm::translate(glm::mat4(1.0f), glm::vec3(0, 1.5f, 0)));
    // Each NextSubMesh moves on to the next material, so these calls must stay in step with the
    // {wall, roof, trim} list in BuildHouses.
    b.NextSubMesh();
    b.Append(MeshShapes::Prism({4.6f, 1.8f, 4.6f}), glm::translate(glm::mat4(1.0f), glm::vec3(0, 3.9f, 0)));
    b.NextSubMesh();
    // The wall ends at z = -2. Centred at -2.02 and 0.1 thick, the door and windows stand out by
    // 0.07, so their faces don't flicker against the wall's. This makes -z the front of the house,
    // which BuildHouses relies on when it turns houses.
    b.Append(MeshShapes::Box({1.0f, 1.8f, 0.1f}),
             glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.9f, -2.02f)));
    for (float x : {-1.3f, 1.3f})
        b.Append(MeshShapes::Box({0.8f, 0.8f, 0.1f}),
                 glm::translate(glm::mat4(1.0f), glm::vec3(x, 1.9f, -2.02f)));
    return b.Build("House");
}

// The trunk is the first submesh and both cones share the second, matching the {bark, leaves} list
// in BuildHouses.
Mesh TreeMesh() {
    MeshBuilder b;
    b.Append(MeshShapes::Cylinder(0.18f, 1.2f, 6), glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.6f, 0)));
    b.NextSubMesh();
    b.Append(MeshShapes::Cone(1.1f, 2.0f, 7), glm::translate(glm::mat4(1.0f), glm::vec3(0, 2.0f, 0)));
    b.Append(MeshShapes::Cone(0.8f, 1.6f, 7), glm::translate(glm::mat4(1.0f), glm::vec3(0, 2.9f, 0)));
    return b.Build("Tree");
}

// Spins its object about its own y axis.
class Spin : public Component {
  public:
    explicit Spin(float degreesPerSecond) : Component(Ticks::Update), speed_(degreesPerSecond) {}
    void Update() override {
        // Multiplying on the right turns about the object's own axis. Scaling by the frame time
        // keeps the speed independent of the frame rate: 120 degrees per second at 1/60 s is 2
        // degrees a frame.
        transform().SetLocalRotation(
            transform().LocalRotation() *
            glm::angleAxis(glm::radians(speed_ * scene().GetTime().DeltaTime()), glm::vec3(0, 1, 0)));
    }

  private:
    float speed_;
};

// Rides with the axes (or drags of the pointer) and keeps the camera behind.
class DemoRider : public Component {
  public:
    // The camera's transform is held by reference, so the camera object must outlive this
    // component.
    DemoRider(std::shared_ptr<const WindowInput> input, Transform& camera)
        : Component(Ticks::Update), input_(std::move(input)), camera_(camera) {}

    void Update() override {
        const float dt = scene().GetTime().DeltaTime();
        glm::vec2 axes = input_->Axes();
        // A held pointer replaces the axes. The press sets the origin, so each drag starts from
        // zero.
        if (input_->pointerDown) {
            if (input_->pointerPressed) dragStart_ = input_->pointerPosition;
            // 80 units of pointer travel mean full speed: 40 give 0.5, while 160 give 2 and are
            // cut back to length 1. Shorter drags skip normalize, which would turn a zero vector
            // into NaN.
            const glm::vec2 drag = (input_->pointerPosition - dragStart_) / 80.0f;
            axes = glm::length(drag) > 1.0f ? glm::normalize(drag) : drag;
        }
        const glm::vec3 move(axes.x, 0.0f, axes.y);
        // Below this dead zone the rider keeps its place and heading; without it, letting go would
        // snap the rider round to yaw 0, since atan2(0, 0) is 0.
        if (glm::length(move) > 0.05f) {
            transform().SetPosition(transform().Position() + move * 9.0f * dt);
            // With x as the first argument, yaw 0 faces +z and a move along +x gives 90 degrees.
            const float yaw = std::atan2(move.x, move.z);
            transform().SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
        }
        // The offset is fixed in world space, so the camera doesn't swing round when the rider
        // turns. Each frame closes dt * 8 of the gap, about 13% at 1/60 s; the cap at 1 keeps a
        // frame longer than 0.125 s from overshooting.
        const glm::vec3 goal = transform().Position() + glm::vec3(0, 21, -15);
        camera_.SetPosition(glm::mix(camera_.Position(), goal, std::min(1.0f, dt * 8.0f)));
    }

  private:
    std::shared_ptr<const WindowInput> input_;
    Transform& camera_;
    glm::vec2 dragStart_{0.0f};
};

// Lives only while BuildDemo runs, so scene objects are given shared pointers to meshes and
// materials, not references into these libraries.
struct Town {
    MeshLibrary meshes = MeshLibrary::WithBuiltInShapes();
    MaterialLibrary paints;
};

void BuildGround(Scene& scene, Town& town) {
    const auto grass = Paint(town.paints, "Grass", {0.50f, 0.76f, 0.36f});
    const auto road = Paint(town.paints, "Road", {0.33f, 0.35f, 0.40f});
    const auto walk = Paint(town.paints, "Pavement", {0.82f, 0.80f, 0.76f});
    const auto line = Paint(town.paints, "RoadLine", {0.97f, 0.95f, 0.88f});
    const auto box = town.meshes.Get("Box");
    // Flat things throw no shadow worth drawing.
    auto flat = [&](const char* name, const std::shared_ptr<const Material>& paint, glm::vec3 at,
                    glm::vec3 size) {
        Place(scene, name, box, {paint}, at, {}, size).GetComponent<MeshRenderer>()->SetCastShadows(false);
    };
    // The layers are stacked by small steps so that no two tops coincide: grass at 0, pavement at
    // 0.1, road at 0.15, lines at 0.17.
    flat("Ground", grass, {0, -0.5f, 0}, {240, 1, 240});
    for (float z : {-20.0f, 0.0f, 20.0f, 40.0f}) {
        flat("Pavement", walk, {0, 0.05f, z}, {200, 0.1f, 9});
        flat("Road", road, {0, 0.1f, z}, {200, 0.1f, 6});
        for (float x = -96.0f; x <= 96.0f; x += 4.0f) flat("Line", line, {x, 0.16f, z}, {1.6f, 0.02f, 0.18f});
    }
    // The cross streets lie 0.01 higher than the streets above, so the overlapping tops at
    // crossings don't flicker. Their road tops at 0.16 still stay under the lines at 0.17.
    for (float x : {-24.0f, 0.0f, 24.0f}) {
        flat("Pavement", walk, {x, 0.06f, 10}, {9, 0.1f, 80});
        flat("Road", road, {x, 0.11f, 10}, {6, 0.1f, 80});
    }
}

void BuildHouses(Scene& scene, Town& town) {
    const auto house = town.meshes.Register("House", HouseMesh());
    const auto tree = town.meshes.Register("Tree", TreeMesh());
    const glm::vec3 walls[] = {
        {0.98f, 0.86f, 0.62f}, {0.72f, 0.86f, 0.96f}, {0.98f, 0.72f, 0.66f}, {0.85f, 0.94f, 0.72f}};
    const glm::vec3 roofs[] = {
        {0.86f, 0.30f, 0.24f}, {0.30f, 0.44f, 0.74f}, {0.55f, 0.33f, 0.25f}, {0.95f, 0.58f, 0.20f}};
    const auto trim = Paint(town.paints, "Trim", {0.36f, 0.56f, 0.80f}, {0.05f, 0.08f, 0.12f});
    const auto bark = Paint(town.paints, "Bark", {0.50f, 0.34f, 0.22f});
    const auto leaves = Paint(town.paints, "Leaves", {0.26f, 0.62f, 0.32f});
    int n = 0;
    for (float z : {-30.0f, -10.0f, 10.0f, 30.0f, 50.0f}) {
        for (float x = -60.0f; x <= 60.0f; x += 12.0f) {
            if (std::abs(x) < 1.0f && std::abs(z - 10.0f) < 1.0f) continue;  // the pizza shop stands there
            // Walks through the four looks as 0, 3, 2, 1 and repeats. The increment happens here,
            // so the code below sees n already one higher.
            const int look = (n++ * 7) % 4;
            // The same index picks both name and colour, so a name such as Wall2 stands for one
            // colour however often it is registered.
            const auto wall = Paint(town.paints, "Wall" + std::to_string(look), walls[look]);
            const auto roof = Paint(town.paints, "Roof" + std::to_string(look), roofs[look]);
            // Neighbours alternate: the first house has n = 1 and side +1, so it shifts towards +z
            // and is turned by 180 degrees, which points its door, built on -z, the same way.
            const float side = (n % 2 == 0) ? -1.0f : 1.0f;
            Place(scene, "House", house, {wall, roof, trim}, {x + 4.0f, 0.1f, z + side * 1.0f},
                  Euler(0, side > 0 ? 180.0f : 0.0f, 0));
            Place(scene, "Tree", tree, {bark, leaves}, {x - 2.0f, 0.1f, z + side * 2.5f},
                  Euler(0, static_cast<float>(n * 37), 0),
                  glm::vec3(0.8f + 0.1f * static_cast<float>(n % 4)));
        }
    }
}

void BuildShop(Scene& scene, Town& town) {
    const auto red = Paint(town.paints, "ShopRed", {0.88f, 0.22f, 0.20f});
    const auto cream = Paint(town.paints, "Cream", {0.99f, 0.95f, 0.86f});
    const auto glass = Paint(town.paints, "Glass", {0.60f, 0.82f, 0.95f}, {0.10f, 0.14f, 0.18f});
    // The box is 5 deep around z = 13, so its front wall is at 10.5. The window, awning and sign
    // are placed from that value and have to move with it.
    GameObject& shop =
        Place(scene, "PizzaShop", town.meshes.Get("Box"), {cream}, {0, 2.1f, 13}, {}, {7, 4, 5});
    Place(scene, "Awning", town.meshes.Get("Wedge"), {red}, {0, 3.6f, 9.8f}, Euler(0, 0, 0),
          {7.4f, 1.0f, 1.6f});
    Place(scene, "Window", town.meshes.Get("Box"), {glass}, {0, 1.6f, 10.45f}, {}, {5, 1.8f, 0.1f});
    Place(scene, "Roof", town.meshes.Get("RoundedBox"), {red}, {0, 4.3f, 13}, {}, {7.4f, 0.5f, 5.4f});
    (void)shop;
    GameObject& sign = scene.CreateObject("Sign");
    sign.transform().SetPosition({0, 5.6f, 10.3f});
    auto& label = sign.AddComponent<TextLabel3D>();
    label.SetText("PIZZA");
    label.SetBold(true);
    label.SetFontSize(1.6f);
    label.SetColor({0.99f, 0.97f, 0.90f, 1});
    GameObject& icon = scene.CreateObject("SignIcon");
    icon.transform().SetPosition({-3.6f, 5.6f, 10.3f});
    icon.AddComponent<SpriteRenderer>().SetSprite("Pizza");
    icon.GetComponent<SpriteRenderer>()->SetSize({1.6f, 1.6f});

    // The spot where the rider loads boxes, lying on the ground.
    GameObject& spot = scene.CreateObject("InteractionIndicator");
    // At 0.2 the ring clears the highest road surface, 0.17.
    spot.transform().SetPositionAndRotation({0, 0.2f, 7.5f}, Euler(90, 0, 0));
    auto& ring = spot.AddComponent<SpriteRenderer>();
    ring.SetSprite("Ring");
    ring.SetSize({3.2f, 3.2f});
    ring.SetColor({0.3f, 1.0f, 0.4f, 0.9f});

    // A locked lot with its price.
    GameObject& lot = scene.CreateObject("LockedLot");
    lot.transform().SetPositionAndRotation({12, 0.2f, 3}, Euler(90, 0, 0));
    auto& pad = lot.AddComponent<SpriteRenderer>();
    pad.SetSprite("RoundedRect");
    pad.SetSize({4, 4});
    pad.SetColor({1, 1, 1, 0.55f});
    GameObject& price = scene.CreateObject("Price");
    // The price and its coin lie 0.05 above the pad and sort after it, so the half-transparent pad
    // doesn't cover them.
    price.transform().SetPositionAndRotation({12.5f, 0.25f, 3}, Euler(90, 0, 0));
    auto& priceLabel = price.AddComponent<TextLabel3D>();
    priceLabel.SetText("1.2K");
    priceLabel.SetBold(true);
    priceLabel.SetFontSize(1.1f);
    priceLabel.SetSortingOrder(1);
    GameObject& coin = scene.CreateObject("PriceCoin");
    coin.transform().SetPositionAndRotation({10.8f, 0.25f, 3}, Euler(90, 0, 0));
    coin.AddComponent<SpriteRenderer>().SetSprite("Coin");
    coin.GetComponent<SpriteRenderer>()->SetSortingOrder(1);
}

GameObject& BuildRider(Scene& scene, Town& town) {
    const auto body = Paint(town.paints, "Scooter", {0.95f, 0.35f, 0.30f});
    const auto tyre = Paint(town.paints, "Tyre", {0.16f, 0.16f, 0.18f});
    const auto chrome = Paint(town.paints, "Chrome", {0.80f, 0.82f, 0.86f});
    const auto shirt = Paint(town.paints, "Shirt", {0.98f, 0.80f, 0.25f});
    const auto skin = Paint(town.paints, "Skin", {0.96f, 0.78f, 0.62f});
    const auto helmet = Paint(town.paints, "Helmet", {0.95f, 0.96f, 0.98f});
    const auto cardboard = Paint(town.paints, "Cardboard", {0.86f, 0.66f, 0.42f});
    const auto wheel = town.meshes.Register("FrontWheel", MeshShapes::Cylinder(0.38f, 0.22f, 12));
    // Registers a copy of the front wheel's mesh under a name of its own.
    town.meshes.Register("RearWheel", *wheel);
    GameObject& rider = scene.CreateObject("Rider");
    rider.transform().SetPosition({0, 0.1f, 2});
    // Every part below is a child of this transform with local coordinates, so moving the root
    // carries the whole scooter.
    Transform* r = &rider.transform();
    Place(scene, "Body", town.meshes.Get("RoundedBox"), {body}, {0, 0.75f, 0}, {}, {0.7f, 0.6f, 1.6f}, r);
    // Turning by 90 degrees about z lays the cylinder's axis along x, as an axle. The centre
    // height equals the radius, 0.38, so the wheel touches the rider's own ground level.
    Place(scene, "FrontWheel", town.meshes.Get("FrontWheel"), {tyre}, {0, 0.38f, 0.75f}, Euler(0, 0, 90),
          glm::vec3(1), r);
    Place(scene, "RearWheel", town.meshes.Get("RearWheel"), {tyre}, {0, 0.38f, -0.7f}, Euler(0, 0, 90),
          glm::vec3(1), r);
    Place(scene, "HandleBar", town.meshes.Get("Cylinder"), {chrome}, {0, 1.35f, 0.6f}, Euler(0, 0, 90),
          {0.08f, 0.9f, 0.08f}, r);
    Place(scene, "Rider", town.meshes.Get("Capsule"), {shirt}, {0, 1.55f, -0.1f}, {}, {0.6f, 0.5f, 0.5f}, r);
    Place(scene, "Head", town.meshes.Get("Sphere"), {skin}, {0, 2.25f, 0}, {}, glm::vec3(0.5f), r);
    Place(scene, "Helmet", town.meshes.Get("Sphere"), {helmet}, {0, 2.38f, -0.03f}, {}, {0.56f, 0.42f, 0.56f},
          r);
    // Boxes 0.2 high are stacked every 0.24, from y = 1.25 to 2.21, with yaws of -14, -7, 0, 7 and
    // 14 degrees for an untidy pile.
    for (int i = 0; i < 5; ++i)
        Place(scene, "PizzaBox", town.meshes.Get("RoundedBox"), {cardboard},
              {0, 1.25f + 0.24f * static_cast<float>(i), -1.0f}, Euler(0, static_cast<float>(i * 7 - 14), 0),
              {0.9f, 0.2f, 0.9f}, r);
    return rider;
}

void BuildCoins(Scene& scene, Town& town) {
    const auto gold = Paint(town.paints, "Gold", {1.0f, 0.78f, 0.18f}, {0.15f, 0.10f, 0.0f});
    const auto coin = town.meshes.Register("Coin", MeshShapes::Cylinder(0.4f, 0.12f, 12));
    for (int i = 0; i < 8; ++i) {
        GameObject& pivot = scene.CreateObject("CoinPivot");
        // The pivot does the spinning and the coin hangs under it with its tilt, so the coin turns
        // upright about the vertical axis.
        pivot.transform().SetPosition({-6.0f + 1.6f * static_cast<float>(i), 0.9f, 0.0f});
        pivot.AddComponent<Spin>(120.0f);
        Place(scene, "Coin", coin, {gold}, {0, 0, 0}, Euler(90, 0, 0), glm::vec3(1), &pivot.transform());
    }
}

void BuildDemo(Scene& scene, std::shared_ptr<const WindowInput> input) {
    Town town;
    RenderSettings& settings = scene.System<RenderWorld>().Settings();
    settings.fogColor = {0.66f, 0.84f, 0.96f, 1};
    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetRotation(Euler(52, -35, 0));
    sun.AddComponent<DirectionalLight>();
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    // This is the rider's start at z = 2 plus DemoRider's offset of -15, so the camera has almost
    // nothing to catch up on in the first frames.
    camera.transform().SetPositionAndRotation({0, 21, -13}, Euler(52, 0, 0));
    // Sharing the fog's colour lets distant ground fade into the background without a visible
    // edge.
    camera.AddComponent<Camera>().SetBackgroundColor(settings.fogColor);
    BuildGround(scene, town);
    BuildHouses(scene, town);
    BuildShop(scene, town);
    BuildCoins(scene, town);
    BuildRider(scene, town).AddComponent<DemoRider>(std::move(input), camera.transform());
}

}  // namespace

WindowedGame DemoGame() {
    auto input = std::make_shared<WindowInput>();
    WindowedGame game;
    game.build = [input](Scene& scene) { BuildDemo(scene, input); };
    game.input = [input](const WindowInput& latest) { *input = latest; };
    return game;
}
