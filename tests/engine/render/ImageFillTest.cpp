#include "engine/render/ImageFill.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void ExpectPoints(const std::vector<glm::vec2>& actual, const std::vector<glm::vec2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << "point " << i;
    }
}

TEST(ImageFillTest, StraightFillsCutTheRectangleFromTheirOrigin) {
    ExpectPoints(ImageFillPolygon(FillMethod::Horizontal, FillOrigin::Left, true, 0.25f),
                 {{0, 0}, {0, 1}, {0.25f, 1}, {0.25f, 0}});
    ExpectPoints(ImageFillPolygon(FillMethod::Horizontal, FillOrigin::Right, true, 0.25f),
                 {{0.75f, 0}, {0.75f, 1}, {1, 1}, {1, 0}});
    ExpectPoints(ImageFillPolygon(FillMethod::Vertical, FillOrigin::Top, true, 0.5f),
                 {{0, 0.5f}, {0, 1}, {1, 1}, {1, 0.5f}});
    ExpectPoints(ImageFillPolygon(FillMethod::Vertical, FillOrigin::Bottom, true, 2.0f),  // clamped
                 {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    EXPECT_TRUE(ImageFillPolygon(FillMethod::Horizontal, FillOrigin::Left, true, 0.0f).empty());
}

TEST(ImageFillTest, RadialFillsSweepFromTheCentrePastTheCorners) {
    // A quarter from the bottom, clockwise on screen: bottom middle round to the left middle.
    ExpectPoints(ImageFillPolygon(FillMethod::Radial360, FillOrigin::Bottom, true, 0.25f),
                 {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}});
    // The same anticlockwise goes right.
    ExpectPoints(ImageFillPolygon(FillMethod::Radial360, FillOrigin::Bottom, false, 0.25f),
                 {{0.5f, 0.5f}, {0.5f, 0}, {1, 0}, {1, 0.5f}});
    // Three quarters from the top, clockwise: past three corners to the left middle.
    ExpectPoints(ImageFillPolygon(FillMethod::Radial360, FillOrigin::Top, true, 0.75f),
                 {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 0.5f}});
    // An eighth from the right anticlockwise ends exactly on the top-right corner.
    const auto eighth = ImageFillPolygon(FillMethod::Radial360, FillOrigin::Right, false, 0.125f);
    EXPECT_NEAR(eighth.back().x, 1.0f, 1e-5f);
    EXPECT_NEAR(eighth.back().y, 1.0f, 1e-5f);
    EXPECT_EQ(ImageFillPolygon(FillMethod::Radial360, FillOrigin::Left, true, 1.0f).size(), 4u);
}

}  // namespace
