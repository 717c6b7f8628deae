/*
 * Maps template names to the functions that build them, and makes the tagged root object for a
 * copy.
 */
#include "game/core/PrefabFactory.h"

#include "engine/scene/Scene.h"
#include "game/core/OPrefabInfo.h"

void PrefabFactory::Register(std::string name, Builder builder) {
    builders_.insert_or_assign(std::move(name), std::move(builder));
}

const PrefabFactory::Builder* PrefabFactory::Find(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a
    // std::string.
    const auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

GameObject& CreatePrefabRoot(Scene& scene, Transform& parent, int id, std::string name) {
    GameObject& object = scene.CreateObject(std::move(name), &parent);
    object.AddComponent<OPrefabInfo>(id);
    return object;
}
