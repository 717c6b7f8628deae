#include "game/core/GamePrefabs.h"

#include <string>

#include "engine/scene/Scene.h"
#include "game/core/PrefabFactory.h"
#include "game/core/PrefabIds.h"
#include "game/economy/MoneyPickupTemplate.h"
#include "game/picnic/PicnicCustomerPrefab.h"
#include "game/stacking/PizzaBoxPrefab.h"
#include "game/staff/CourierPrefab.h"

namespace {
// A bare copy carrying only its OPrefabInfo; stands in until the object's real builder exists.
void RegisterPlaceholder(PrefabFactory& factory, int id, const std::string& name) {
    factory.Register(name, [id, name](Scene& scene, Transform& parent) -> GameObject& {
        return CreatePrefabRoot(scene, parent, id, name);
    });
}
}  // namespace

// Each owner replaces its placeholder with the real builder of the object.
void RegisterGamePrefabs(PrefabFactory& factory, const LookLibraries& libraries) {
    RegisterPizzaBoxPrefab(factory);
    MoneyPickupTemplate::Register(factory, libraries);
    CourierPrefab::Register(factory, libraries);
    RegisterPlaceholder(factory, PrefabIds::CaravanRVCourier, "CaravanRVCourier");
    RegisterPicnicCustomerPrefabs(factory);
}
