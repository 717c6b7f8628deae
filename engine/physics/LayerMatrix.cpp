/*
 * Stores one 32-bit row per layer, in which bit b of row a says whether the two collide.
 */
#include "engine/physics/LayerMatrix.h"

#include <stdexcept>
#include <string>

void LayerMatrix::Validate(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        throw std::out_of_range("physics layer " + std::to_string(layer) + " is outside 0..31");
}

void LayerMatrix::Set(int a, int b, bool collide) {
    // Both are checked before any write; a shift by 32 or more would be undefined.
    Validate(a);
    Validate(b);
    const auto bitA = std::uint32_t{1} << a;
    const auto bitB = std::uint32_t{1} << b;
    auto& rowA = rows_[static_cast<std::size_t>(a)];
    auto& rowB = rows_[static_cast<std::size_t>(b)];
    rowA = collide ? (rowA | bitB) : (rowA & ~bitB);
    // Written in both rows, so Collide gives the same answer in either order.
    rowB = collide ? (rowB | bitA) : (rowB & ~bitA);
}

bool LayerMatrix::Collide(int a, int b) const {
    Validate(a);
    Validate(b);
    return (rows_[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}
