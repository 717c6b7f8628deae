/*
 * Holds the templates in one map ordered by name; lookups take a string_view without building a
 * string, and only the caller runs a builder.
 */
#include "game/core/PrefabFactory.h"

#include "engine/scene/Scene.h"
#include "game/core/OPrefabInfo.h"

void PrefabFactory::Register(std::string name, int id, Builder builder) {
    templates_.insert_or_assign(std::move(name), Template{id, std::move(builder)});
}

const PrefabFactory::Builder* PrefabFactory::Find(std::string_view name) const {
    const auto it = templates_.find(name);
    // Points into the map's own entry: registering the same name again replaces the builder behind
    // this pointer.
    return it == templates_.end() ? nullptr : &it->second.build;
}

std::optional<int> PrefabFactory::IdOf(std::string_view name) const {
    const auto it = templates_.find(name);
    if (it == templates_.end()) return std::nullopt;
    return it->second.id;
}

GameObject& CreatePrefabRoot(Scene& scene, Transform& parent, int id, std::string name) {
    GameObject& object = scene.CreateObject(std::move(name), &parent);
    object.AddComponent<OPrefabInfo>(id);
    return object;
}
