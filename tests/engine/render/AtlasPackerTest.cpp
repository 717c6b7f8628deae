/*
 * Checks that packed pictures can be found again through their UV rectangles, and that the sprite
 * library paints its built-in circle, returns null for unknown names and moves its version on when
 * a picture is registered.
 */
#include "engine/render/AtlasPacker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"

namespace {

// Every channel gets the same value, so any one byte, alpha included, tells which picture a texel
// came from.
Bitmap Filled(int w, int h, std::uint8_t value) {
    Bitmap b(w, h);
    for (std::uint8_t& byte : b.pixels) byte = value;
    return b;
}

TEST(AtlasPackerTest, CopiesEveryPictureToTheRectangleItsUvsName) {
    const Bitmap a = Filled(10, 20, 50), b = Filled(30, 5, 100), c = Filled(7, 7, 200);
    const Bitmap* pictures[] = {&a, &b, &c};
    const PackedAtlas atlas = PackAtlas(pictures, 64);
    ASSERT_EQ(atlas.uvRects.size(), 3u);
    // All three fit side by side: the atlas is as tall as the tallest with its padding.
    EXPECT_EQ(atlas.bitmap.width, 64);
    // The tallest picture has 20 rows, and padding adds 4. The widths 10 + 30 + 7 = 47 leave room
    // for padding within 64.
    EXPECT_EQ(atlas.bitmap.height, 24);
    const float height = static_cast<float>(atlas.bitmap.height);
    for (std::size_t i = 0; i < 3; ++i) {
        const glm::vec4 uv = atlas.uvRects[i];
        // A rectangle spans one texel less than its picture: a width of 10 covers 9/64, hence the
        // + 1 below. Rounding down gives the first texel.
        const int x0 = static_cast<int>(std::floor(uv.x * 64)),
                  y0 = static_cast<int>(std::floor(uv.y * height));
        EXPECT_NEAR((uv.z - uv.x) * 64 + 1, pictures[i]->width, 1e-3f);
        EXPECT_NEAR((uv.w - uv.y) * height + 1, pictures[i]->height, 1e-3f);
        EXPECT_EQ(atlas.bitmap.At(x0, y0)[0], pictures[i]->pixels[0]);
        EXPECT_EQ(atlas.bitmap.At(x0 + pictures[i]->width - 1, y0 + pictures[i]->height - 1)[3],
                  pictures[i]->pixels[0]);
        // The padding around it stays clear.
        if (x0 > 0) {
            EXPECT_EQ(atlas.bitmap.At(x0 - 1, y0)[3], 0);
        }
    }
    const Bitmap huge = Filled(100, 100, 1);
    const Bitmap* tooBig[] = {&huge};
    EXPECT_THROW(PackAtlas(tooBig, 64), std::runtime_error);
}

TEST(SpriteLibraryTest, PaintsBuiltInPicturesWithSoftEdgesAndPremultipliedAlpha) {
    Scene scene;
    SpriteLibrary& library = scene.System<SpriteLibrary>();
    const Bitmap* circle = library.Find("Circle");
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->At(64, 64)[3], 255);
    EXPECT_EQ(circle->At(0, 0)[3], 0);
    // Along a diagonal the rim passes through pixels that are only partly covered.
    int partial = 0;
    // The walk runs from the clear corner to the opaque texel at (64, 64), so it must cross the
    // rim.
    for (int i = 0; i < 64; ++i) {
        const std::uint8_t* p = circle->At(i, i);
        if (p[3] > 0 && p[3] < 255) {
            ++partial;
            EXPECT_EQ(p[0], p[3]);  // white, premultiplied
        }
    }
    EXPECT_GE(partial, 1);
    EXPECT_EQ(library.Find("Nothing"), nullptr);
    const auto version = library.Version();
    library.Register("Marker", Filled(2, 2, 255));
    EXPECT_GT(library.Version(), version);
}

}  // namespace
