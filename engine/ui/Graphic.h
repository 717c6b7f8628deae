#pragma once
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

class Canvas;
class RectTransform;

// Something a canvas draws in its element's rectangle. The colour is the game's; the tint is
// presentation state that a Button writes (pressed, disabled); the renderer draws
// Color() * Tint(). Only raycast targets take part in the event system's raycasts.
class Graphic : public Component {
  public:
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    glm::vec4 Tint() const { return tint_; }
    void SetTint(glm::vec4 tint) { tint_ = tint; }
    glm::vec4 DrawColor() const { return color_ * tint_; }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool raycastTarget) { raycastTarget_ = raycastTarget; }

    // The element's layout, added to the object if it has none.
    RectTransform& rectTransform() const;
    Canvas* GetCanvas() const;

    // Colour and fill tweens target the graphic; they must not outlive it.
    void OnDestroy() override;

  protected:
    Graphic(glm::vec4 color, bool raycastTarget) : color_(color), raycastTarget_(raycastTarget) {}

  private:
    glm::vec4 color_;
    glm::vec4 tint_{1.0f};
    bool raycastTarget_;
    mutable RectTransform* rect_ = nullptr;
};
