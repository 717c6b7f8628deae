#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Place.h"
#include "engine/ui/Text.h"

class Canvas;
class Scene;

// Builds a panel hierarchy in code, one line per element:
//
//   UiBuilder(canvas)
//       .Panel("Hire", Place::Centered({0, 0}, {900, 700}), kPanelColor)
//           .Text("Title", Place::At(UiAnchor::Top, {0, -40}, {800, 90}), "Hire staff").FontSize(56).Bold()
//           .Button("Hire", Place::At(UiAnchor::Bottom, {0, 60}, {420, 130}), "Hire").Out(upgradeButton)
//           .Button("Close", Place::At(UiAnchor::TopRight, {-20, -20}, {90, 90}), "X").Out(closeButton)
//       .End();
//
// Elements go under the current parent; Panel and Group (or Into after any element) make the
// new element the current parent until End. Modifiers act on the last element made. Misuse
// (End with nothing open, a modifier or Out without a matching element) throws logic_error.
class UiBuilder {
  public:
    explicit UiBuilder(Transform& parent) : parents_{&parent} {}
    explicit UiBuilder(const Canvas& canvas);

    // A parentless screen-space canvas (defaults: 1080x1920 portrait, width and height matched half and
    // half).
    static Canvas& ScreenCanvas(Scene& scene, std::string name, int sortOrder = 0,
                                glm::vec2 referenceResolution = {1080.0f, 1920.0f},
                                float matchWidthOrHeight = 0.5f);
    // A world-space canvas of `size` canvas pixels, optionally under a world object.
    static Canvas& WorldCanvas(Scene& scene, std::string name, Transform* parent, glm::vec2 size,
                               float pixelsPerUnit);

    // Elements.
    UiBuilder& Empty(std::string name, const Place& place);
    UiBuilder& Image(std::string name, const Place& place, std::string sprite = {});
    UiBuilder& Text(std::string name, const Place& place, std::string text, int fontSize = 36);
    // A button with an Image background (its tint target) and, unless `label` is empty, a
    // centred Text child named "Label" filling it.
    UiBuilder& Button(std::string name, const Place& place, std::string label = {});
    // An image that opens for children; rounded by default.
    UiBuilder& Panel(std::string name, const Place& place, glm::vec4 color, float cornerRadius = 24.0f);
    // An element without a graphic that opens for children (pages, groups of marks).
    UiBuilder& Group(std::string name, const Place& place);
    UiBuilder& Into();
    UiBuilder& End();

    // Modifiers of the last element. Color, Sprite, Rounded, Filled and NoRaycast act on its
    // own graphic (a button's background); the text modifiers on its own or a child's Text.
    UiBuilder& Color(glm::vec4 color);
    UiBuilder& Sprite(std::string sprite);
    UiBuilder& Rounded(float cornerRadius);
    UiBuilder& Filled(FillMethod method, FillOrigin origin = FillOrigin::Bottom, float amount = 1.0f);
    UiBuilder& NoRaycast();
    UiBuilder& FontSize(int size);
    UiBuilder& Bold(bool bold = true);
    UiBuilder& Align(TextAlignment alignment);
    UiBuilder& TextColor(glm::vec4 color);
    UiBuilder& OnClick(std::function<void()> listener);
    UiBuilder& Inactive();
    template <class T, class... Args>
    UiBuilder& Add(Args&&... args) {
        Last().AddComponent<T>(std::forward<Args>(args)...);
        return *this;
    }

    // Hands out the last element's component T (on the element or below it).
    template <class T>
    UiBuilder& Out(T*& out) {
        out = Last().GetComponentInChildren<T>(true);
        if (!out) throw std::logic_error("UiBuilder: \"" + Last().Name() + "\" has no such component");
        return *this;
    }
    UiBuilder& Out(GameObject*& out) {
        out = &Last();
        return *this;
    }

    GameObject& Last() const;
    Transform& Parent() const { return *parents_.back(); }

  private:
    GameObject& Make(std::string name, const Place& place);
    ::Image& LastImage() const;
    ::Text& LastText() const;

    std::vector<Transform*> parents_;
    GameObject* last_ = nullptr;
};
