#include "app/windowed/DemoGame.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "engine/anim/ParticleEffect.h"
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
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace {

using Materials = MeshRenderer::Materials;

// Degrees applied z, then x, then y, as the game's rotations are.
glm::quat Euler(float x, float y, float z) {
    return glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
}

std::shared_ptr<const Material> Paint(MaterialLibrary& library, const std::string& name, glm::vec3 rgb,
                                      glm::vec3 emission = glm::vec3(0.0f)) {
    Material m;
    m.name = name;
    m.color = glm::vec4(rgb, 1.0f);
    m.emission = emission;
    return library.Register(std::move(m));
}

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
    b.Append(MeshShapes::Box({4, 3, 4}), glm::translate(glm::mat4(1.0f), glm::vec3(0, 1.5f, 0)));
    b.NextSubMesh();
    b.Append(MeshShapes::Prism({4.6f, 1.8f, 4.6f}), glm::translate(glm::mat4(1.0f), glm::vec3(0, 3.9f, 0)));
    b.NextSubMesh();
    b.Append(MeshShapes::Box({1.0f, 1.8f, 0.1f}),
             glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.9f, -2.02f)));
    for (float x : {-1.3f, 1.3f})
        b.Append(MeshShapes::Box({0.8f, 0.8f, 0.1f}),
                 glm::translate(glm::mat4(1.0f), glm::vec3(x, 1.9f, -2.02f)));
    return b.Build("House");
}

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
        transform().SetLocalRotation(
            transform().LocalRotation() *
            glm::angleAxis(glm::radians(speed_ * scene().GetTime().DeltaTime()), glm::vec3(0, 1, 0)));
    }

  private:
    float speed_;
};

// Rides where the joystick points and keeps the camera behind; fills the charge bar while
// standing still, as the shop's loading would.
class DemoRider : public Component {
  public:
    DemoRider(const FloatingJoystick& joystick, Transform& camera, Image& charge, Image& heat)
        : Component(Ticks::Update), joystick_(joystick), camera_(camera), charge_(charge), heat_(heat) {}

    void Update() override {
        const float dt = scene().GetTime().DeltaTime();
        const glm::vec3 move(joystick_.Horizontal(), 0.0f, joystick_.Vertical());
        const bool moving = glm::length(move) > 0.05f;
        if (moving) {
            transform().SetPosition(transform().Position() + move * 9.0f * dt);
            transform().SetRotation(glm::angleAxis(std::atan2(move.x, move.z), glm::vec3(0, 1, 0)));
        }
        charge_.SetFillAmount(moving ? 0.0f : std::fmod(charge_.FillAmount() + dt * 0.5f, 1.0f));
        heat_.SetFillAmount(
            std::clamp(heat_.FillAmount() + (moving ? 0.15f : -0.1f) * dt + 0.004f, 0.0f, 1.0f));
        const glm::vec3 goal = transform().Position() + glm::vec3(0, 21, -15);
        camera_.SetPosition(glm::mix(camera_.Position(), goal, std::min(1.0f, dt * 8.0f)));
    }

  private:
    const FloatingJoystick& joystick_;
    Transform& camera_;
    Image& charge_;
    Image& heat_;
};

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
    flat("Ground", grass, {0, -0.5f, 0}, {240, 1, 240});
    for (float z : {-20.0f, 0.0f, 20.0f, 40.0f}) {
        flat("Pavement", walk, {0, 0.05f, z}, {200, 0.1f, 9});
        flat("Road", road, {0, 0.1f, z}, {200, 0.1f, 6});
        for (float x = -96.0f; x <= 96.0f; x += 4.0f) flat("Line", line, {x, 0.16f, z}, {1.6f, 0.02f, 0.18f});
    }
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
            const int look = (n++ * 7) % 4;
            const auto wall = Paint(town.paints, "Wall" + std::to_string(look), walls[look]);
            const auto roof = Paint(town.paints, "Roof" + std::to_string(look), roofs[look]);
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
    town.meshes.Register("RearWheel", *wheel);
    GameObject& rider = scene.CreateObject("Rider");
    rider.transform().SetPosition({0, 0.1f, 2});
    Transform* r = &rider.transform();
    Place(scene, "Body", town.meshes.Get("RoundedBox"), {body}, {0, 0.75f, 0}, {}, {0.7f, 0.6f, 1.6f}, r);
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
        pivot.transform().SetPosition({-6.0f + 1.6f * static_cast<float>(i), 0.9f, 0.0f});
        pivot.AddComponent<Spin>(120.0f);
        Place(scene, "Coin", coin, {gold}, {0, 0, 0}, Euler(90, 0, 0), glm::vec3(1), &pivot.transform());
    }
}

struct Hud {
    FloatingJoystick* joystick = nullptr;
    Image* heat = nullptr;
};

constexpr glm::vec4 kPanel{0.10f, 0.12f, 0.18f, 0.72f};
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kAccent{1.0f, 0.55f, 0.20f, 1.0f};

Hud BuildHud(Scene& scene) {
    Hud hud;
    Canvas& canvas = UiBuilder::ScreenCanvas(scene, "HUD");
    GameObject* settings = nullptr;
    UiBuilder(canvas)
        .Empty("Joystick", Place::Fill())
        .Add<FloatingJoystick>()
        .Out(hud.joystick)
        .Panel("Balance", Place::At(UiAnchor::TopLeft, {40, -60}, {360, 110}), kPanel, 55)
        .Image("Coin", Place::At(UiAnchor::Left, {16, 0}, {84, 84}), "Coin")
        .Text("Amount", Place::Span({0, 0}, {1, 1}, {50, 0}, {-120, 0}), "1.2K", 64)
        .Bold()
        .TextColor(kWhite)
        .Align(TextAlignment::MiddleLeft)
        .End()
        .Panel("Heat", Place::At(UiAnchor::Top, {0, -200}, {520, 56}), kPanel, 28)
        .Image("Gauge", Place::Fill(8))
        .Filled(FillMethod::Horizontal, FillOrigin::Left, 0.3f)
        .Color(kAccent)
        .Rounded(20)
        .Out(hud.heat)
        .Text("Label", Place::Fill(), "Heat", 34)
        .Bold()
        .TextColor(kWhite)
        .End()
        .Button("Settings", Place::At(UiAnchor::TopRight, {-40, -60}, {110, 110}), "\u2022\u2022\u2022")
        .Rounded(55)
        .Color(kPanel)
        .TextColor(kWhite)
        .FontSize(40)
        .Panel("SettingsPanel", Place::Centered({0, 0}, {760, 620}), {0.98f, 0.96f, 0.92f, 0.97f}, 40)
        .Out(settings)
        .Text("Title", Place::At(UiAnchor::Top, {0, -40}, {700, 100}), "Settings", 64)
        .Bold()
        .Text("Sound", Place::At(UiAnchor::Left, {60, 80}, {360, 90}), "Sound", 48)
        .Align(TextAlignment::MiddleLeft)
        .Button("SoundSwitch", Place::At(UiAnchor::Right, {-60, 80}, {180, 90}), "ON")
        .Rounded(45)
        .Color({0.30f, 0.78f, 0.40f, 1})
        .TextColor(kWhite)
        .Bold()
        .Text("Vibration", Place::At(UiAnchor::Left, {60, -50}, {360, 90}), "Vibration", 48)
        .Align(TextAlignment::MiddleLeft)
        .Button("VibrationSwitch", Place::At(UiAnchor::Right, {-60, -50}, {180, 90}), "OFF")
        .Rounded(45)
        .Color({0.70f, 0.70f, 0.72f, 1})
        .TextColor(kWhite)
        .Bold()
        .Button("Close", Place::At(UiAnchor::Bottom, {0, 50}, {320, 100}), "Close")
        .Rounded(50)
        .Color(kAccent)
        .TextColor(kWhite)
        .Bold()
        .FontSize(44)
        .End();
    // The panel opens from the settings button and closes itself.
    settings->SetActive(false);
    scene.Find("Settings")->GetComponent<Button>()->onClick.AddListener([settings] {
        settings->SetActive(true);
    });
    settings->transform().Find("Close")->gameObject().GetComponent<Button>()->onClick.AddListener(
        [settings] { settings->SetActive(false); });
    return hud;
}

Image& BuildChargeBar(Scene& scene, Transform& rider) {
    Canvas& canvas = UiBuilder::WorldCanvas(scene, "ChargeBar", &rider, {200, 36}, 100);
    canvas.transform().SetLocalPositionAndRotation({0, 3.2f, 0}, Euler(52, 0, 0));
    Image* fill = nullptr;
    UiBuilder(canvas)
        .Image("Back", Place::Fill())
        .Color(kPanel)
        .Rounded(18)
        .Image("Fill", Place::Fill(5))
        .Filled(FillMethod::Horizontal, FillOrigin::Left, 0.0f)
        .Color({0.35f, 0.95f, 0.45f, 1})
        .Rounded(13)
        .Out(fill);
    return *fill;
}

void AddExhaust(Scene& scene, Transform& rider) {
    GameObject& exhaust = scene.CreateObject("Exhaust", &rider);
    exhaust.transform().SetLocalPositionAndRotation({0.25f, 0.6f, -0.95f}, Euler(-60, 0, 0));
    ParticleEmission smoke;
    smoke.rate = 14.0f;
    smoke.lifetime = 1.2f;
    smoke.startSpeed = 1.2f;
    smoke.startSize = 0.25f;
    smoke.endSize = 0.9f;
    smoke.startColor = {0.92f, 0.92f, 0.95f, 0.7f};
    smoke.endColor = {0.85f, 0.85f, 0.9f, 0.0f};
    smoke.gravity = {0, 0.6f, 0};
    exhaust.AddComponent<ParticleEffect>(smoke).Play();
}

void BuildDemo(Scene& scene) {
    Town town;
    RenderSettings& settings = scene.System<RenderWorld>().Settings();
    settings.fogColor = {0.66f, 0.84f, 0.96f, 1};
    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetRotation(Euler(52, -35, 0));
    sun.AddComponent<DirectionalLight>();
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPositionAndRotation({0, 21, -13}, Euler(52, 0, 0));
    camera.AddComponent<Camera>().SetBackgroundColor(settings.fogColor);
    BuildGround(scene, town);
    BuildHouses(scene, town);
    BuildShop(scene, town);
    BuildCoins(scene, town);
    GameObject& rider = BuildRider(scene, town);
    AddExhaust(scene, rider.transform());
    Image& charge = BuildChargeBar(scene, rider.transform());
    const Hud hud = BuildHud(scene);
    rider.AddComponent<DemoRider>(*hud.joystick, camera.transform(), charge, *hud.heat);
}

}  // namespace

WindowedGame DemoGame() {
    WindowedGame game;
    game.build = [](Scene& scene, const WindowServices&) { BuildDemo(scene); };
    return game;
}
