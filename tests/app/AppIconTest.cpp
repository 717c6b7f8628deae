#include "app/AppIcon.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"

namespace {

constexpr glm::vec4 kBlue{0, 0, 1, 1};

Bitmap Solid(int width, int height, glm::vec4 color) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c) picture.At(x, y)[c] = static_cast<std::uint8_t>(color[c] * 255.0f);
    return picture;
}

// All four channels, alpha included, must differ by less than 0.02, which is about 5 steps of 255
// and absorbs rounding to bytes.
bool Near(glm::vec4 a, glm::vec4 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(0.02f)));
}

TEST(AppIconTest, OpaqueSquaresWithThePizzaAboveTheMotorcycle) {
    Scene scene;
    SpriteLibrary sprites(scene);
    sprites.Register("TestBike", Solid(256, 160, kBlue));
    for (const int size : {192, 512}) {
        SCOPED_TRACE(size);
        const Bitmap icon = PaintAppIcon(sprites, "TestBike", size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        // Counting first gives one failure with a total instead of one for each see-through pixel.
        int seeThrough = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) seeThrough += icon.At(x, y)[3] < 255 ? 1 : 0;
        EXPECT_EQ(seeThrough, 0) << "a launcher shows no holes";
        // The corner pixel serves as the background colour. At size 192 the probes below are (96,
        // 48) and (96, 168).
        const glm::vec4 corner = icon.ColorAt(1, 1);
        EXPECT_FALSE(Near(icon.ColorAt(size / 2, size / 4), corner)) << "the pizza shows above";
        EXPECT_TRUE(Near(icon.ColorAt(size / 2, size * 7 / 8), kBlue)) << "the motorcycle across the bottom";
    }
}

// Uses the same probe points as the 192 case above, with nothing registered under the requested
// name.
TEST(AppIconTest, AMissingMotorcyclePictureLeavesThePizzaAlone) {
    Scene scene;
    const SpriteLibrary sprites(scene);
    const Bitmap icon = PaintAppIcon(sprites, "NoSuchPicture", 192);
    EXPECT_FALSE(Near(icon.ColorAt(96, 48), icon.ColorAt(1, 1)));
    EXPECT_FALSE(Near(icon.ColorAt(96, 168), kBlue));
}

}  // namespace
