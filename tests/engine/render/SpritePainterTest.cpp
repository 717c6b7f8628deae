/*
 * Checks that the painter's shortcuts do not change the picture. Shapes are distance functions,
 * negative inside, and each shortcut is compared with a plainer route: a disc and a polygon with
 * fills over the whole bitmap, and polygons with an exact distance computed here. Other tests pin
 * down how far a bounded fill may reach and what an empty polygon does.
 */
#include "engine/render/SpritePainter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <limits>
#include <vector>

namespace {

constexpr glm::vec4 kColor{0.2f, 0.6f, 0.9f, 1.0f};

// Channel by channel within one step of rounding.
void ExpectSamePixels(const Bitmap& a, const Bitmap& b) {
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    int different = 0;
    // Counting the differing channels gives one failure with a total instead of one message for
    // each channel.
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        different += std::abs(a.pixels[i] - b.pixels[i]) > 1 ? 1 : 0;
    EXPECT_EQ(different, 0);
}

TEST(SpritePainter, ShapesPaintOnlyAroundThemselvesAndExactlyAsAWholePictureFill) {
    SpritePainter shapes(64, 48);
    shapes.Disc({20.3f, 18.7f}, 9.5f, kColor);
    // The disc ends at x = 29.8 and the square starts at 36, so they do not overlap and blending
    // between them plays no part.
    const std::array<glm::vec2, 4> square{{{36, 10}, {56, 10}, {56, 30}, {36, 30}}};
    shapes.Polygon(square, kColor);

    SpritePainter whole(64, 48);
    whole.Fill([](glm::vec2 p) { return glm::distance(p, glm::vec2(20.3f, 18.7f)) - 9.5f; }, kColor);
    whole.Fill(
        [](glm::vec2 p) {
            // Distance to a box centred on (46, 20) with half size 10. At (60, 20) q is (4, -10),
            // so the first term gives 4 and the second 0; at the centre q is (-10, -10), giving 0
            // and -10.
            const glm::vec2 q = glm::abs(p - glm::vec2(46, 20)) - glm::vec2(10);
            return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f);
        },
        kColor);
    ExpectSamePixels(shapes.Result(), whole.Result());
}

TEST(SpritePainter, FillWithinLeavesEverythingOutsideItsBoxAlone) {
    SpritePainter painter(32, 32);
    // The function counts every point as deep inside, so the box alone limits what is painted.
    // Pixel 9 falls in the margin, while 8 and 21 lie beyond it.
    painter.FillWithin([](glm::vec2) { return -100.0f; }, kColor, {10, 10}, {20, 20});
    EXPECT_GT(painter.Result().ColorAt(15, 15).a, 0.99f);
    EXPECT_GT(painter.Result().ColorAt(9, 9).a, 0.99f) << "one pixel of margin for soft edges";
    EXPECT_EQ(painter.Result().ColorAt(8, 15).a, 0.0f);
    EXPECT_EQ(painter.Result().ColorAt(15, 21).a, 0.0f);
}

TEST(SpritePainter, APolygonWithoutCornersPaintsNothing) {
    SpritePainter painter(8, 8);
    painter.Polygon({}, kColor);
    EXPECT_EQ(painter.Result().ColorAt(4, 4).a, 0.0f);
}

// The exact distance to a convex polygon's edges, negative inside.
float ExactPolygonDistance(const std::vector<glm::vec2>& corners, glm::vec2 p) {
    float nearest = std::numeric_limits<float>::max();
    float sign = 0.0f;
    bool inside = true;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 a = corners[i];
        const glm::vec2 e = corners[(i + 1) % corners.size()] - a;
        // Clamping keeps the nearest point on the edge itself rather than on the endless line
        // through it.
        const float t = std::clamp(glm::dot(p - a, e) / glm::dot(e, e), 0.0f, 1.0f);
        // A repeated corner makes e zero and t 0 / 0, a NaN. Nearest must stay the first argument:
        // std::min returns its first argument when the comparison is false, so the NaN is dropped.
        nearest = std::min(nearest, glm::distance(p, a + e * t));
        const float side = e.x * (p.y - a.y) - e.y * (p.x - a.x);
        // The first side that is not zero sets the winding, and a later side of opposite sign puts
        // the point outside. A repeated corner gives zero and has no say. With two corners the
        // edge is walked both ways, so any point off the line gets both signs and is outside.
        if (sign == 0.0f) sign = side;
        if (side * sign < 0.0f) inside = false;
    }
    return inside ? -nearest : nearest;
}

// Pixels far inside or outside skip the distance: the picture must come out byte for byte as
// the exact distance paints it, for either winding, thin slivers and shapes with a repeated
// corner.
TEST(SpritePainter, PolygonsPaintExactlyAsTheirDistance) {
    const std::vector<std::vector<glm::vec2>> polygons = {
        {{4.2f, 3.7f}, {40.9f, 8.1f}, {30.3f, 38.6f}, {7.5f, 30.2f}},
        {{7.5f, 30.2f}, {30.3f, 38.6f}, {40.9f, 8.1f}, {4.2f, 3.7f}},
        {{2.0f, 20.0f}, {44.0f, 21.3f}, {44.0f, 22.1f}},
        {{10.0f, 10.0f}, {10.0f, 10.0f}, {35.5f, 12.25f}, {20.0f, 36.0f}},
        {{5.0f, 5.0f}, {40.0f, 40.0f}},
    };
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        SpritePainter polygon(48, 44);
        polygon.Polygon(polygons[i], kColor);
        // The starting values work because each corner below lies between 0 and 100 on both axes.
        glm::vec2 low(100.0f), high(0.0f);
        for (const glm::vec2 corner : polygons[i]) low = glm::min(low, corner), high = glm::max(high, corner);
        SpritePainter exact(48, 44);
        // Uses the polygon's own bounding box, so both pictures have the same margin for soft
        // edges.
        exact.FillWithin([&](glm::vec2 p) { return ExactPolygonDistance(polygons[i], p); }, kColor, low,
                         high);
        EXPECT_EQ(polygon.Result().pixels, exact.Result().pixels) << "polygon " << i;
    }
}

}  // namespace
