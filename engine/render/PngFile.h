#pragma once
#include <filesystem>

#include "engine/render/Bitmap.h"

// Writes the picture as a PNG with straight alpha; throws std::runtime_error naming the file
// when it cannot be written.
void WritePng(const std::filesystem::path& file, const Bitmap& bitmap);
