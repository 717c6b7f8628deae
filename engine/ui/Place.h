#pragma once
#include <glm/vec2.hpp>

#include "engine/ui/UiAnchor.h"

class RectTransform;

// Where an element sits in its parent: the RectTransform values in one small value.
struct Place {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};  // anchored position
    glm::vec2 size{100.0f};    // size delta

    // Pinned to one point of the parent (also the element's pivot), offset by `position`.
    static Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {anchor, anchor, anchor, position, size};
    }
    // Centred on the parent's centre plus `position`.
    static Place Centered(glm::vec2 position, glm::vec2 size) { return At(UiAnchor::Center, position, size); }
    // Stretched over the whole parent, `margin` canvas pixels in from every edge.
    static Place Fill(float margin = 0.0f) {
        return {glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f),
                glm::vec2(-2.0f * margin)};
    }
    // Stretched between two anchor points, with the size delta added to that span.
    static Place Span(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position, glm::vec2 sizeDelta) {
        return {anchorMin, anchorMax, glm::vec2(0.5f), position, sizeDelta};
    }

    void ApplyTo(RectTransform& rect) const;
};
