#pragma once
#include <filesystem>

class Font;
class GameObject;
class Scene;

// Writes, as one JSON object, what the frame just drawn shows at its size: the rider's screen
// rectangle (width and height in pixels and as a share of the screen's width) and the smallest
// text with its capital letters' height in pixels. Throws naming the file when it cannot be
// written.
void WriteMeasureReport(const std::filesystem::path& file, Scene& scene, const GameObject* rider,
                        const Font& regular, const Font& bold);
