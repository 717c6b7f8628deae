#include "game/core/GamePrefabs.h"

#include <string>
#include <utility>

#include "engine/scene/Scene.h"
#include "game/core/PrefabFactory.h"
#include "game/core/PrefabIds.h"

namespace {
// A bare copy carrying only its OPrefabInfo; stands in until the object's real builder exists.
PrefabFactory::Builder Placeholder(int id, std::string name) {
    return [id, name = std::move(name)](Scene& scene, Transform& parent) -> GameObject& {
        return CreatePrefabRoot(scene, parent, id, name);
    };
}
}  // namespace

// Each owner replaces its placeholder with the real builder of the object.
void RegisterGamePrefabs(PrefabFactory& factory) {
    factory.Register(PrefabIds::PizzaBox, Placeholder(PrefabIds::PizzaBox, "PizzaBox"));
    factory.Register(PrefabIds::MoneyPickup, Placeholder(PrefabIds::MoneyPickup, "Money"));
    factory.Register(PrefabIds::Courier, Placeholder(PrefabIds::Courier, "Courier"));
    factory.Register(PrefabIds::CaravanRVCourier,
                     Placeholder(PrefabIds::CaravanRVCourier, "CaravanRVCourier"));
    factory.Register(PrefabIds::PicnicCustomerA, Placeholder(PrefabIds::PicnicCustomerA, "PicnicCustomerA"));
    factory.Register(PrefabIds::PicnicCustomerB, Placeholder(PrefabIds::PicnicCustomerB, "PicnicCustomerB"));
}
