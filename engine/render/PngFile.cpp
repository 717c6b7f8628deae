/*
 * Writes a copy of the bitmap as a PNG with four 8-bit channels per pixel, each pixel converted
 * through ColorAt, and leaves the caller's bitmap as it was.
 */
#include "engine/render/PngFile.h"

#include <cmath>
#include <stdexcept>

// The one home of stb's PNG writer in the program (the screenshot uses it too).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

void WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    Bitmap straight = bitmap;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            const glm::vec4 color = bitmap.ColorAt(x, y);
            std::uint8_t* p = straight.At(x, y);
            // Rounded, not cut off: 0.5 becomes 127.5 and is stored as 128.
            for (int c = 0; c < 4; ++c) p[c] = static_cast<std::uint8_t>(std::lround(color[c] * 255.0f));
        }
    if (!stbi_write_png(file.c_str(), bitmap.width, bitmap.height, 4, straight.pixels.data(),
                        bitmap.width * 4))
        throw std::runtime_error("cannot write the picture " + file.string());
}
