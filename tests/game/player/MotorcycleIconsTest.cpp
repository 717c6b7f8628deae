/*
 * Paints small motorcycles made of coloured boxes and reads single pixels back to check the
 * side-view pictures. The fixture registers three flat colours, and Paint turns a list of parts
 * into a bitmap, so a colour at a known spot tells which part was drawn there. The last test goes
 * through a sprite library instead and looks the finished pictures up by name.
 */
#include "game/player/MotorcycleIcons.h"

#include <gtest/gtest.h>

#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "game/data/MotorcycleProperties.h"

namespace {

constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kBlue{0, 0, 1, 1};
constexpr glm::vec4 kGreen{0, 1, 0, 1};

class MotorcycleIconsTest : public testing::Test {
  protected:
    MotorcycleIconsTest() {
        // The first entry spells out std::pair because the type of the list is deduced from it;
        // the braced entries after it convert to that type.
        for (const auto& [name, color] : {std::pair{"Red", kRed}, {"Blue", kBlue}, {"Green", kGreen}}) {
            Material material;
            material.name = name;
            material.color = color;
            materials.Register(material);
        }
    }

    static Structs::VisualProperties Part(const char* mesh, const char* material, glm::vec3 position,
                                          glm::vec3 scale = glm::vec3(1.0f)) {
        return {mesh, SharedArray<std::string>({material}), {position, {0, 0, 0}, scale}};
    }

    Bitmap Paint(std::vector<Structs::VisualProperties> parts) {
        MotorcycleProperties motorcycle;
        motorcycle.MotorcycleImage = "TestIcon";
        motorcycle.VisualProperties = std::move(parts);
        return PaintMotorcycleIcon(motorcycle, meshes, materials);
    }

    // The colour in the middle of the picture's left or right half.
    static glm::vec4 Middle(const Bitmap& icon, float across) {
        return icon.ColorAt(static_cast<int>(static_cast<float>(icon.width) * across), icon.height / 2);
    }
    static bool Near(glm::vec4 a, glm::vec4 b) {
        // Alpha is compared along with the colour, so an unpainted pixel never passes for one of
        // the opaque test colours.
        return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(0.02f)));
    }

    MeshLibrary meshes = MeshLibrary::WithBuiltInShapes();
    MaterialLibrary materials;
};

TEST_F(MotorcycleIconsTest, SeenFromTheRightWithTheFrontToTheRight) {
    // The two boxes differ in z alone: the one at +1 must land in the right half and the one at -1
    // in the left.
    const Bitmap icon = Paint({Part("Box", "Red", {0, 0.5f, 1}), Part("Box", "Blue", {0, 0.5f, -1})});
    EXPECT_TRUE(Near(Middle(icon, 0.75f), kRed));
    EXPECT_TRUE(Near(Middle(icon, 0.25f), kBlue));
}

TEST_F(MotorcycleIconsTest, NearerPiecesCoverFartherOnesWhateverTheirOrder) {
    // Both cover the same side view; the green one sits on the viewer's side.
    const Bitmap icon = Paint({Part("Box", "Green", {0.3f, 0.5f, 0}), Part("Box", "Blue", {-0.3f, 0.5f, 0})});
    EXPECT_TRUE(Near(Middle(icon, 0.5f), kGreen));
}

TEST_F(MotorcycleIconsTest, TheMotorcycleFillsThePictureWidthInsideItsMargin) {
    const Bitmap icon = Paint({Part("Box", "Red", {0, 0.5f, 0}, {1, 0.5f, 3})});
    // Two pixels in from the edge must still be clear while 6% of the width in is already painted,
    // which pins the margin between those bounds.
    EXPECT_EQ(icon.ColorAt(2, icon.height / 2).a, 0.0f) << "a margin stays clear";
    EXPECT_EQ(icon.ColorAt(icon.width - 3, icon.height / 2).a, 0.0f);
    EXPECT_TRUE(Near(Middle(icon, 0.06f), kRed));
    EXPECT_TRUE(Near(Middle(icon, 0.94f), kRed));
}

TEST_F(MotorcycleIconsTest, PartsWithoutMeshLeaveAnEmptyPicture) {
    // A mesh name the library lacks must not stop the painting: the bitmap still has its normal
    // wide shape, with no pixel touched.
    const Bitmap icon = Paint({Part("NoSuchMesh", "Red", {0, 0, 0})});
    int painted = 0;
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) painted += icon.ColorAt(x, y).a > 0.0f ? 1 : 0;
    EXPECT_EQ(painted, 0);
    EXPECT_GT(icon.width, icon.height) << "a side view is wider than tall";
}

TEST_F(MotorcycleIconsTest, EachMotorcycleIsRegisteredUnderItsImageName) {
    MotorcycleProperties first;
    first.MotorcycleImage = "FirstIcon";
    first.VisualProperties = {Part("Box", "Red", {0, 0, 0})};
    // The copy keeps the same parts, so the two motorcycles differ just in the image name they are
    // registered under.
    MotorcycleProperties second = first;
    second.MotorcycleImage = "SecondIcon";
    Scene scene;
    SpriteLibrary& sprites = scene.System<SpriteLibrary>();
    RegisterMotorcycleIcons(sprites, {first, second}, meshes, materials);
    ASSERT_NE(sprites.Find("FirstIcon"), nullptr);
    ASSERT_NE(sprites.Find("SecondIcon"), nullptr);
    EXPECT_TRUE(Near(Middle(*sprites.Find("FirstIcon"), 0.5f), kRed));
}

}  // namespace
