#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string>

class Camera;
class EventSystem;
class Font;
class GameObject;
class RenderWorld;

// What a frame shows, measured from the same lists and fonts the renderer draws it from: how
// large a model stands on the screen and how small the smallest text is. For checks that
// things can be read at a phone's size, without comparing pictures.
namespace screen_measure {

struct ScreenBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 Size() const { return max - min; }
};

// The screen rectangle, in pixels, that the bounds of every shown mesh under `root` cover.
// Empty when none lies in front of the camera.
std::optional<ScreenBox> ProjectedBounds(const GameObject& root, const Camera& camera);

struct TextOnScreen {
    std::string text;
    float capHeightPixels = 0.0f;  // the height of a capital letter on the screen
};

// The shown text (3D labels and every canvas's texts, not empty, not see-through, on the
// screen) whose capital letters are the smallest; none when nothing is shown. `regular` and
// `bold` are the faces the renderer draws them in.
std::optional<TextOnScreen> SmallestText(const RenderWorld& world, const EventSystem* events,
                                         const Camera& camera, const Font& regular, const Font& bold);

}  // namespace screen_measure
