#pragma once
#include <filesystem>

// Writes the bound framebuffer's picture as an opaque PNG, top row first. Call it before the
// buffers are swapped: the back buffer is undefined afterwards. Throws when writing fails.
void SaveScreenshot(const std::filesystem::path& file, int width, int height);
