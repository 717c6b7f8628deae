/*
 * Reads the bound framebuffer back as RGBA bytes and writes them to a PNG file.
 */
#include "engine/render/gl/Screenshot.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <stb/stb_image_write.h>

void SaveScreenshot(const std::filesystem::path& file, int width, int height) {
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
    glFinish();
    // Packs rows without padding, as the buffer size assumes; an alignment of 8 would pad 3-pixel
    // rows from 12 to 16 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Overwrites each pixel's alpha, since blending can leave values below 255 there.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // GL's first row is the bottom one; PNG starts at the top.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.c_str(), width, height, 4, pixels.data(), static_cast<int>(rowBytes)))
        throw std::runtime_error("cannot write the screenshot " + file.string());
}
