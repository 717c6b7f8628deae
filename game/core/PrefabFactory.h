#pragma once
#include <functional>
#include <map>
#include <string>

class GameObject;
class Scene;
class Transform;

// The templates of the pool: one builder per template id. "Spawning a copy of a template"
// calls its builder, which creates the object (with its OPrefabInfo) under the given parent.
class PrefabFactory {
  public:
    using Builder = std::function<GameObject&(Scene&, Transform& parent)>;

    // Registers or replaces the builder of a template id.
    void Register(int id, Builder builder);
    // The builder of an id, or null when none is registered.
    const Builder* Find(int id) const;

  private:
    std::map<int, Builder> builders_;
};

// Creates the root of a template copy: a named object under `parent` carrying OPrefabInfo(id).
GameObject& CreatePrefabRoot(Scene& scene, Transform& parent, int id, std::string name);
