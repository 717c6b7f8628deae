#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class GameObject;
class Scene;
class Transform;

// The templates of the pool, by the names the settings' GamePrefabsData gives them, each with
// the id its copies carry. "Spawning a copy of a template" calls its builder, which creates the
// object under the given parent, carrying an OPrefabInfo with the template's id. The id is known
// without building, so that settings pairing a template with another id are refused at start.
class PrefabFactory {
  public:
    using Builder = std::function<GameObject&(Scene&, Transform& parent)>;

    // Registers or replaces the builder of a template whose copies carry `id`.
    void Register(std::string name, int id, Builder builder);
    // The builder of a template, or null when none has that name.
    const Builder* Find(std::string_view name) const;
    // The id a template's copies carry, or none when no template has that name.
    std::optional<int> IdOf(std::string_view name) const;

  private:
    struct Template {
        int id;
        Builder build;
    };
    std::map<std::string, Template, std::less<>> templates_;
};

// Creates the root of a template copy: a named object under `parent` carrying OPrefabInfo(id).
GameObject& CreatePrefabRoot(Scene& scene, Transform& parent, int id, std::string name);
