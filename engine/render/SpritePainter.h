#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>

#include "engine/render/Bitmap.h"

// Paints anti-aliased shapes into a bitmap, back to front, in pixel coordinates with y down.
// Each shape is a signed distance (negative inside), so edges stay smooth at any size.
class SpritePainter {
  public:
    SpritePainter(int width, int height) : bitmap_(width, height) {}

    // Covers the pixels where the distance function is negative with the colour.
    void Fill(const std::function<float(glm::vec2)>& signedDistance, glm::vec4 color);
    // As Fill, for a shape known to lie within the pixel box [min, max]: only those pixels
    // are visited, so many small shapes on one picture stay cheap.
    void FillWithin(const std::function<float(glm::vec2)>& signedDistance, glm::vec4 color, glm::vec2 min,
                    glm::vec2 max);
    void Disc(glm::vec2 centre, float radius, glm::vec4 color);
    void Ring(glm::vec2 centre, float outerRadius, float width, glm::vec4 color);
    void RoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color);
    // A convex polygon, corners in either order. Costs only the pixels around its corners.
    void Polygon(std::span<const glm::vec2> corners, glm::vec4 color);
    // A disc whose alpha falls off smoothly from the centre to the radius.
    void SoftDisc(glm::vec2 centre, float radius, glm::vec4 color);

    const Bitmap& Result() const { return bitmap_; }

  private:
    // FillWithin for any distance callable: the painter's own shapes pass their lambdas here,
    // so the per-pixel distance is inlined rather than called through a std::function.
    template <class SignedDistance>
    void FillBox(const SignedDistance& signedDistance, glm::vec4 color, glm::vec2 min, glm::vec2 max);
    void Blend(int x, int y, glm::vec4 color, float coverage);
    Bitmap bitmap_;
};
