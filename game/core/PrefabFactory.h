#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

class GameObject;
class Scene;
class Transform;

// The templates of the pool, by the names the settings' GamePrefabsData gives them.
// "Spawning a copy of a template" calls its builder, which creates the object under the given
// parent, carrying an OPrefabInfo with the template's id.
class PrefabFactory {
  public:
    using Builder = std::function<GameObject&(Scene&, Transform& parent)>;

    // Registers or replaces the builder of a template.
    void Register(std::string name, Builder builder);
    // The builder of a template, or null when none has that name.
    const Builder* Find(std::string_view name) const;

  private:
    std::map<std::string, Builder, std::less<>> builders_;
};

// Creates the root of a template copy: a named object under `parent` carrying OPrefabInfo(id).
GameObject& CreatePrefabRoot(Scene& scene, Transform& parent, int id, std::string name);
