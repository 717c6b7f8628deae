#include "game/economy/MoneyPickupTemplate.h"

#include <glm/vec3.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/Scene.h"
#include "game/core/GameLayers.h"
#include "game/core/PrefabFactory.h"
#include "game/core/PrefabIds.h"
#include "game/player/MoneyMagnet.h"
#include "game/player/MoneyTrigger.h"
#include "game/town/LookBuilder.h"

namespace MoneyPickupTemplate {

namespace {

// The body the physics moves; the banknote drawn on it is about as wide.
constexpr glm::vec3 kCoinSize{0.8f, 0.14f, 0.8f};

struct NotePart {
    const char* mesh;
    const char* material;
    glm::vec3 position;
    glm::vec3 scale;
};

// The HUD's banknote in the round: a dark edge, a bright face, the medallion in its ring and
// two corner marks, so what lies on the road is plainly what the balance counts.
constexpr NotePart kNoteParts[] = {
    {"Box", "BanknoteEdge", {0, 0, 0}, {1.2f, 0.1f, 0.66f}},
    {"Box", "BanknoteFace", {0, 0.051f, 0}, {1.08f, 0.01f, 0.54f}},
    {"Cylinder", "BanknoteEdge", {0, 0.058f, 0}, {0.42f, 0.01f, 0.42f}},
    {"Cylinder", "BanknoteMark", {0, 0.064f, 0}, {0.28f, 0.01f, 0.28f}},
    {"Cylinder", "BanknoteEdge", {-0.4f, 0.058f, -0.16f}, {0.1f, 0.01f, 0.1f}},
    {"Cylinder", "BanknoteEdge", {0.4f, 0.058f, 0.16f}, {0.1f, 0.01f, 0.1f}},
};

void AddBanknote(Scene& scene, Transform& money, const LookLibraries& libraries) {
    for (const NotePart& part : kNoteParts) {
        GameObject& piece = scene.CreateObject(part.mesh, &money);
        piece.transform().SetLocalPosition(part.position);
        piece.transform().SetLocalScale(part.scale);
        ShowMesh(piece, libraries.meshes.Get(part.mesh), {libraries.materials.Get(part.material)});
    }
}

GameObject& Build(Scene& scene, Transform& parent, const LookLibraries& libraries) {
    GameObject& money = CreatePrefabRoot(scene, parent, PrefabIds::MoneyPickup, Name);
    AddBanknote(scene, money.transform(), libraries);

    money.SetLayer(GameLayers::Coins);
    BoxCollider& body = money.AddComponent<BoxCollider>(kCoinSize);
    // The attraction zone sits on its own object on the Money layer, which meets only the rider:
    // a hundred loose coins then cost nothing against each other or the town.
    GameObject& zone = scene.CreateObject("Attraction", &money.transform());
    zone.SetLayer(GameLayers::Money);
    SphereCollider& attraction = zone.AddComponent<SphereCollider>(AttractionRadius);
    attraction.SetTrigger(true);
    money.AddComponent<RigidBody>(Mass);
    MoneyMagnet& magnet = money.AddComponent<MoneyMagnet>();
    magnet.cols = {&body, &attraction};
    zone.AddComponent<MoneyTrigger>(magnet);
    return money;
}

}  // namespace

void Register(PrefabFactory& factory, const LookLibraries& libraries) {
    factory.Register(Name, PrefabIds::MoneyPickup,
                     [&libraries](Scene& scene, Transform& parent) -> GameObject& {
                         return Build(scene, parent, libraries);
                     });
}

}  // namespace MoneyPickupTemplate
