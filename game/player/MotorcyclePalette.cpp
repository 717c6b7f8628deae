/*
 * Holds the motorcycle and rider colours in one constant table and turns its rows into materials.
 * Registration walks the table from top to bottom and hands one finished Material per row to the
 * library, so a new colour needs just a new row.
 */
#include "game/player/MotorcyclePalette.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/MaterialLibrary.h"

namespace {
struct Paint {
    const char* name;
    glm::vec4 color;
    // Zero unless a row gives a third value, as Lamp and BrakeLight do; the other materials add no
    // light of their own.
    glm::vec3 emission{0.0f};
};

// Saturated paint on dark rubber: a motorcycle must stand out against the soft town colours.
const Paint kPaints[] = {
    {"Rubber", {0.11f, 0.11f, 0.12f, 1}},
    {"Chrome", {0.84f, 0.86f, 0.90f, 1}},
    {"Silver", {0.68f, 0.70f, 0.74f, 1}},
    {"Black", {0.13f, 0.13f, 0.15f, 1}},
    {"CherryRed", {0.80f, 0.10f, 0.16f, 1}},
    {"Leather", {0.38f, 0.22f, 0.13f, 1}},
    {"RacingBlue", {0.12f, 0.36f, 0.88f, 1}},
    {"White", {0.96f, 0.96f, 0.96f, 1}},
    {"Mint", {0.56f, 0.87f, 0.76f, 1}},
    {"Cream", {0.97f, 0.91f, 0.76f, 1}},
    {"Lamp", {1.00f, 0.97f, 0.80f, 1}, {0.9f, 0.85f, 0.6f}},
    {"BrakeLight", {0.92f, 0.12f, 0.10f, 1}, {0.7f, 0.05f, 0.03f}},
    {"Helmet", {0.98f, 0.78f, 0.18f, 1}},
    {"Jacket", {0.86f, 0.24f, 0.18f, 1}},
    {"Visor", {0.16f, 0.20f, 0.28f, 1}},
};
}  // namespace

void RegisterMotorcycleMaterials(MaterialLibrary& materials) {
    for (const Paint& paint : kPaints) {
        Material material;
        material.name = paint.name;
        material.color = paint.color;
        material.emission = paint.emission;
        materials.Register(std::move(material));
    }
}
