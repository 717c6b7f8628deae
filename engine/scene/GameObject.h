#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class Scene;

// A named scene object: a transform, an activation flag, a tag and layer, and components.
// Objects are owned by their scene and destroyed only through Scene::Destroy.
class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        AdoptComponent(std::move(owned), TriggerHandlersOf<T>());
        return component;
    }

    // Takes a component of this object off it, as destroying the object would: its routines
    // end, it stops ticking (OnDisable when it was live) and gets OnDestroy. It is freed at the
    // end of the frame, so a component may remove itself. Not a component of this object: a
    // programming error.
    void RemoveComponent(Component& component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }

    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const Transform* child : transform_.Children())
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const Transform* child : transform_.Children())
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Whether a component here handles one of the trigger events: overlaps and events that no
    // one would hear of, such as a resting body inside a zone nobody listens to, are skipped.
    bool HandlesTrigger(TriggerEvents events) const { return HasEvent(handledTriggers_, events); }

  private:
    friend class Transform;
    friend class Scene;

    void AdoptComponent(std::unique_ptr<Component> component, TriggerEvents handled);
    void CountTriggerHandlers(TriggerEvents handled, int change);
    void OnParentChanged();
    void RefreshHierarchyActivation();
    void MarkDestroyed();

    Scene* scene_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    int triggerHandlers_[3] = {0, 0, 0};  // components handling enter, stay, exit
    TriggerEvents handledTriggers_ = TriggerEvents::None;
};
