#include "game/core/PrefabFactory.h"

#include "engine/scene/Scene.h"
#include "game/core/OPrefabInfo.h"

void PrefabFactory::Register(int id, Builder builder) {
    builders_[id] = std::move(builder);
}

const PrefabFactory::Builder* PrefabFactory::Find(int id) const {
    const auto it = builders_.find(id);
    return it == builders_.end() ? nullptr : &it->second;
}

GameObject& CreatePrefabRoot(Scene& scene, Transform& parent, int id, std::string name) {
    GameObject& object = scene.CreateObject(std::move(name), &parent);
    object.AddComponent<OPrefabInfo>(id);
    return object;
}
