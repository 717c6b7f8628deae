/*
 * Fills the material library with the town's flat colours, one material per swatch. The names are
 * the link to the looks, whose parts refer to materials by these strings, so renaming a swatch
 * means renaming it there too. RegisterTownMaterials has to run before materials are looked up by
 * name, for instance by the town's content check.
 */
#include "game/town/TownPalette.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/render/MaterialLibrary.h"

namespace {
// The name points at a string literal, so it needs no owner. The colour is red, green, blue and
// opacity from 0 to 1; every swatch in the table is opaque.
struct Swatch {
    const char* name;
    glm::vec4 color;
};

// Soft, warm colours: the town reads well from high above on a small screen.
const std::vector<Swatch> kSwatches = {
    {"Grass", {0.55f, 0.78f, 0.42f, 1}},
    {"Road", {0.33f, 0.34f, 0.38f, 1}},
    {"Pavement", {0.80f, 0.78f, 0.72f, 1}},
    {"Fence", {0.62f, 0.45f, 0.30f, 1}},
    {"Bark", {0.45f, 0.31f, 0.20f, 1}},
    {"Leaves", {0.36f, 0.66f, 0.32f, 1}},
    {"Pine", {0.22f, 0.50f, 0.34f, 1}},
    {"LampPost", {0.25f, 0.27f, 0.30f, 1}},
    {"LampLight", {1.00f, 0.93f, 0.65f, 1}},
    {"Soil", {0.50f, 0.36f, 0.25f, 1}},
    {"Flowers", {0.95f, 0.45f, 0.60f, 1}},
    {"Wood", {0.70f, 0.50f, 0.32f, 1}},
    {"Gold", {0.98f, 0.78f, 0.25f, 1}},
    {"Steel", {0.70f, 0.72f, 0.76f, 1}},
    {"Barrier", {0.95f, 0.55f, 0.20f, 1}},
    {"Locked", {0.55f, 0.55f, 0.60f, 1}},
    {"WallCream", {0.96f, 0.91f, 0.78f, 1}},
    {"WallBrick", {0.72f, 0.38f, 0.30f, 1}},
    {"WallSand", {0.88f, 0.80f, 0.62f, 1}},
    {"WallMint", {0.66f, 0.86f, 0.76f, 1}},
    {"WallWhite", {0.95f, 0.95f, 0.93f, 1}},
    {"WallPeach", {0.98f, 0.76f, 0.62f, 1}},
    {"WallRed", {0.85f, 0.28f, 0.22f, 1}},
    {"WallGrey", {0.58f, 0.60f, 0.64f, 1}},
    {"RoofRed", {0.74f, 0.25f, 0.20f, 1}},
    {"RoofSlate", {0.36f, 0.40f, 0.48f, 1}},
    {"RoofOrange", {0.90f, 0.52f, 0.22f, 1}},
    {"RoofWhite", {0.94f, 0.94f, 0.90f, 1}},
    {"WindowBlue", {0.55f, 0.75f, 0.92f, 1}},
    {"AwningStripe", {0.20f, 0.60f, 0.45f, 1}},
    {"SignYellow", {1.00f, 0.82f, 0.25f, 1}},
    {"GarageDoor", {0.38f, 0.42f, 0.50f, 1}},
    {"Tyre", {0.15f, 0.15f, 0.17f, 1}},
    {"Skin", {0.96f, 0.78f, 0.62f, 1}},
    {"Shirt", {0.25f, 0.48f, 0.85f, 1}},
    {"Umbrella", {0.98f, 0.40f, 0.30f, 1}},
    {"Field", {0.50f, 0.72f, 0.38f, 1}},      {"HillGreen", {0.42f, 0.64f, 0.36f, 1}},
    // The HUD's banknote colours, for the money pick-ups.
    {"BanknoteEdge", {0.13f, 0.45f, 0.20f, 1}},
    {"BanknoteFace", {0.36f, 0.78f, 0.38f, 1}},
    {"BanknoteMark", {0.74f, 0.95f, 0.66f, 1}},
};
}  // namespace

// The swatch table is a namespace-scope vector filled at program start-up, so a call from another
// file's static initialiser could come before the table exists.
void RegisterTownMaterials(MaterialLibrary& materials) {
    for (const Swatch& swatch : kSwatches) {
        Material material;
        material.name = swatch.name;
        material.color = swatch.color;
        materials.Register(std::move(material));
    }
}
