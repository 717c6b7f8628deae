#include "engine/render/SpritePainter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <glm/geometric.hpp>

namespace {

constexpr glm::vec4 kColor{0.2f, 0.6f, 0.9f, 1.0f};

// Channel by channel within one step of rounding.
void ExpectSamePixels(const Bitmap& a, const Bitmap& b) {
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    int different = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        different += std::abs(a.pixels[i] - b.pixels[i]) > 1 ? 1 : 0;
    EXPECT_EQ(different, 0);
}

TEST(SpritePainter, ShapesPaintOnlyAroundThemselvesAndExactlyAsAWholePictureFill) {
    SpritePainter shapes(64, 48);
    shapes.Disc({20.3f, 18.7f}, 9.5f, kColor);
    const std::array<glm::vec2, 4> square{{{36, 10}, {56, 10}, {56, 30}, {36, 30}}};
    shapes.Polygon(square, kColor);

    SpritePainter whole(64, 48);
    whole.Fill([](glm::vec2 p) { return glm::distance(p, glm::vec2(20.3f, 18.7f)) - 9.5f; }, kColor);
    whole.Fill(
        [](glm::vec2 p) {
            const glm::vec2 q = glm::abs(p - glm::vec2(46, 20)) - glm::vec2(10);
            return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f);
        },
        kColor);
    ExpectSamePixels(shapes.Result(), whole.Result());
}

TEST(SpritePainter, FillWithinLeavesEverythingOutsideItsBoxAlone) {
    SpritePainter painter(32, 32);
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

}  // namespace
