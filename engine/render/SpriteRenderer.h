#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/scene/Component.h"

// A flat picture in the world: a size.x by size.y rectangle in the object's xy plane centred
// on it, drawn from both sides and read the right way round from its -z side. The sprite is
// multiplied by the tint colour. Higher sorting orders draw over lower ones at any distance.
class SpriteRenderer : public Component {
  public:
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    glm::vec2 Size() const { return size_; }
    void SetSize(glm::vec2 size) { size_ = size; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::string sprite_ = "Square";
    glm::vec4 color_{1.0f};
    glm::vec2 size_{1.0f};
    int sortingOrder_ = 0;
};
