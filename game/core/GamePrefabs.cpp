#include "game/core/GamePrefabs.h"

#include <string>

#include "engine/scene/Scene.h"
#include "game/core/PrefabFactory.h"
#include "game/core/PrefabIds.h"
#include "game/picnic/PicnicCustomerPrefab.h"
#include "game/stacking/PizzaBoxPrefab.h"

namespace {
// A bare copy carrying only its OPrefabInfo; stands in until the object's real builder exists.
void RegisterPlaceholder(PrefabFactory& factory, int id, const std::string& name) {
    factory.Register(name, [id, name](Scene& scene, Transform& parent) -> GameObject& {
        return CreatePrefabRoot(scene, parent, id, name);
    });
}
}  // namespace

// Each owner replaces its placeholder with the real builder of the object.
void RegisterGamePrefabs(PrefabFactory& factory) {
    RegisterPizzaBoxPrefab(factory);
    RegisterPlaceholder(factory, PrefabIds::MoneyPickup, "MoneyPickup");
    RegisterPlaceholder(factory, PrefabIds::Courier, "Courier");
    RegisterPlaceholder(factory, PrefabIds::CaravanRVCourier, "CaravanRVCourier");
    RegisterPicnicCustomerPrefabs(factory);
}
