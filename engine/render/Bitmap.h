#pragma once
#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

// An RGBA picture with premultiplied alpha, rows from the top. Premultiplied pixels blend and
// filter without dark fringes at soft edges.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    // Straight (not premultiplied) colour of a pixel, 0..1.
    glm::vec4 ColorAt(int x, int y) const;
};
