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

constexpr glm::vec3 kCoinSize{0.8f, 0.14f, 0.8f};

GameObject& Build(Scene& scene, Transform& parent, const LookLibraries& libraries) {
    GameObject& money = CreatePrefabRoot(scene, parent, PrefabIds::MoneyPickup, Name);
    GameObject& coin = scene.CreateObject("Cylinder", &money.transform());
    coin.transform().SetLocalScale(kCoinSize);
    ShowMesh(coin, libraries.meshes.Get("Cylinder"), {libraries.materials.Get("Gold")});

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
