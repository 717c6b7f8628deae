/*
 * Assembles customer figures from two kinds of tables: outfits, which give the colours, and
 * figures, which list the shapes with a paint slot for each. AddFigure joins the two, so one
 * figure table serves every outfit of its set, and a new outfit needs no new geometry. Each
 * outfit's materials are created on the first request for its set and reused from then on. A
 * finished look is returned hidden, and the caller chooses which one to show.
 */
#include "game/town/CustomerLooks.h"

#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/Scene.h"
#include "game/town/LookBuilder.h"

namespace CustomerLooks {

namespace {

using Colour = glm::vec4;

// The colours of one look.
struct Outfit {
    // Names the look's object and also starts the names of its materials.
    const char* name;
    Colour skin;
    Colour hair;
    Colour top;
    Colour bottom;
};

// The values are used as indices: Skin is 0 and Bottom is 3. kPaintNames and
// OutfitMaterials::byPaint rely on this order, so a new paint must be added to both, to the loop
// that fills the materials and to ColourOf.
enum class Paint { Skin, Hair, Top, Bottom };

// One shape of a figure, placed in the look's own space. The position is the shape's centre: a
// trouser leg 0.9 high at y = 0.45 reaches from the ground to 0.9.
struct Piece {
    const char* mesh;
    Paint paint;
    glm::vec3 position;
    glm::vec3 scale;
};

// The size comes from MaleLookCount. Raising the count without adding an entry still compiles, but
// leaves an outfit with a null name, which MaterialOf cannot turn into a string.
const std::array<Outfit, MaleLookCount> kMaleOutfits{{
    {"Male Blue",
     {0.96f, 0.80f, 0.64f, 1},
     {0.30f, 0.20f, 0.12f, 1},
     {0.22f, 0.45f, 0.85f, 1},
     {0.25f, 0.27f, 0.33f, 1}},
    {"Male Green",
     {0.78f, 0.58f, 0.42f, 1},
     {0.12f, 0.10f, 0.09f, 1},
     {0.30f, 0.68f, 0.38f, 1},
     {0.55f, 0.45f, 0.32f, 1}},
    {"Male Orange",
     {0.55f, 0.38f, 0.26f, 1},
     {0.08f, 0.07f, 0.07f, 1},
     {0.95f, 0.55f, 0.20f, 1},
     {0.20f, 0.30f, 0.50f, 1}},
}};

// Tied to FemaleLookCount in the same way. The first outfit repeats its top colour for the bottom,
// so top and skirt read as one dress.
const std::array<Outfit, FemaleLookCount> kFemaleOutfits{{
    {"Female Red",
     {0.97f, 0.82f, 0.68f, 1},
     {0.85f, 0.62f, 0.25f, 1},
     {0.88f, 0.28f, 0.32f, 1},
     {0.88f, 0.28f, 0.32f, 1}},
    {"Female Purple",
     {0.80f, 0.60f, 0.45f, 1},
     {0.25f, 0.15f, 0.10f, 1},
     {0.58f, 0.40f, 0.80f, 1},
     {0.95f, 0.92f, 0.85f, 1}},
    {"Female Teal",
     {0.50f, 0.35f, 0.25f, 1},
     {0.10f, 0.08f, 0.08f, 1},
     {0.20f, 0.65f, 0.65f, 1},
     {0.98f, 0.80f, 0.30f, 1}},
}};

// Trousers, a boxy shirt with arms, a round head and short hair.
const std::array kMaleFigure{
    Piece{"Box", Paint::Bottom, {-0.16f, 0.45f, 0}, {0.26f, 0.9f, 0.3f}},
    Piece{"Box", Paint::Bottom, {0.16f, 0.45f, 0}, {0.26f, 0.9f, 0.3f}},
    Piece{"RoundedBox", Paint::Top, {0, 1.3f, 0}, {0.72f, 0.85f, 0.42f}},
    Piece{"Box", Paint::Top, {-0.46f, 1.3f, 0}, {0.18f, 0.75f, 0.2f}},
    Piece{"Box", Paint::Top, {0.46f, 1.3f, 0}, {0.18f, 0.75f, 0.2f}},
    Piece{"Sphere", Paint::Skin, {0, 2.0f, 0}, {0.5f, 0.55f, 0.5f}},
    Piece{"Box", Paint::Hair, {0, 2.22f, -0.03f}, {0.5f, 0.16f, 0.48f}},
};

// A flared skirt under a narrow top with arms, a round head and longer hair.
const std::array kFemaleFigure{
    Piece{"Cylinder", Paint::Skin, {-0.13f, 0.3f, 0}, {0.16f, 0.6f, 0.16f}},
    Piece{"Cylinder", Paint::Skin, {0.13f, 0.3f, 0}, {0.16f, 0.6f, 0.16f}},
    Piece{"Cone", Paint::Bottom, {0, 0.9f, 0}, {0.9f, 0.75f, 0.9f}},
    Piece{"RoundedBox", Paint::Top, {0, 1.45f, 0}, {0.56f, 0.6f, 0.36f}},
    Piece{"Box", Paint::Top, {-0.37f, 1.4f, 0}, {0.15f, 0.65f, 0.17f}},
    Piece{"Box", Paint::Top, {0.37f, 1.4f, 0}, {0.15f, 0.65f, 0.17f}},
    Piece{"Sphere", Paint::Skin, {0, 2.05f, 0}, {0.48f, 0.52f, 0.48f}},
    Piece{"Sphere", Paint::Hair, {0, 2.14f, -0.07f}, {0.54f, 0.5f, 0.52f}},
    Piece{"Sphere", Paint::Hair, {0, 1.86f, -0.24f}, {0.3f, 0.42f, 0.22f}},
};

Colour ColourOf(const Outfit& outfit, Paint paint) {
    switch (paint) {
        case Paint::Skin:
            return outfit.skin;
        case Paint::Hair:
            return outfit.hair;
        case Paint::Top:
            return outfit.top;
        case Paint::Bottom:
            return outfit.bottom;
    }
    // Reached only by a value outside the four enumerators.
    return outfit.skin;
}

// The name joins outfit and paint, as in "Male Blue Skin". The material is handed out as const
// because many figures share it, and a change through one would show on all.
std::shared_ptr<const Material> MaterialOf(const Outfit& outfit, Paint paint) {
    static constexpr const char* kPaintNames[] = {"Skin", "Hair", "Top", "Bottom"};
    Material material;
    material.name = std::string(outfit.name) + " " + kPaintNames[static_cast<int>(paint)];
    material.color = ColourOf(outfit, paint);
    return std::make_shared<const Material>(std::move(material));
}

// The four materials of an outfit.
struct OutfitMaterials {
    std::array<std::shared_ptr<const Material>, 4> byPaint;

    explicit OutfitMaterials(const Outfit& outfit) {
        for (int paint = 0; paint < 4; ++paint)
            byPaint[paint] = MaterialOf(outfit, static_cast<Paint>(paint));
    }
    const std::shared_ptr<const Material>& operator[](Paint paint) const {
        return byPaint[static_cast<int>(paint)];
    }
};

// Keeps the order of the outfits, so one index picks an outfit and its materials from the two
// lists.
std::vector<OutfitMaterials> MaterialsOf(std::span<const Outfit> outfits) {
    std::vector<OutfitMaterials> materials;
    for (const Outfit& outfit : outfits) materials.emplace_back(outfit);
    return materials;
}

// The piece count is a template parameter because the figures differ in length: 7 pieces for the
// male one, 9 for the female one.
template <std::size_t P>
GameObject& AddFigure(GameObject& parent, const Outfit& outfit, const OutfitMaterials& materials,
                      const std::array<Piece, P>& figure, const MeshLibrary& meshes) {
    GameObject& look = parent.scene().CreateObject(outfit.name, &parent.transform());
    for (const Piece& piece : figure) {
        // Part names repeat within a look: the male figure has five parts called "Box". A part
        // can't be told apart by its name alone.
        GameObject& part = parent.scene().CreateObject(piece.mesh, &look.transform());
        part.transform().SetLocalPosition(piece.position);
        part.transform().SetLocalScale(piece.scale);
        ShowMesh(part, meshes.Get(piece.mesh), {materials[piece.paint]});
    }
    look.SetActive(false);
    return look;
}

}  // namespace

// The materials are made once and shared by every customer wearing the outfit.
GameObject& AddMaleLook(GameObject& parent, int index, const MeshLibrary& meshes) {
    // A function-local static is initialised on the first call, and that initialisation is
    // thread-safe. Later calls only read the list.
    static const std::vector<OutfitMaterials> materials = MaterialsOf(kMaleOutfits);
    const auto i = static_cast<std::size_t>(index);
    // at() throws std::out_of_range for a bad index. A negative index becomes a huge unsigned
    // number in the cast above and throws as well.
    return AddFigure(parent, kMaleOutfits.at(i), materials.at(i), kMaleFigure, meshes);
}

GameObject& AddFemaleLook(GameObject& parent, int index, const MeshLibrary& meshes) {
    static const std::vector<OutfitMaterials> materials = MaterialsOf(kFemaleOutfits);
    const auto i = static_cast<std::size_t>(index);
    return AddFigure(parent, kFemaleOutfits.at(i), materials.at(i), kFemaleFigure, meshes);
}

}  // namespace CustomerLooks
