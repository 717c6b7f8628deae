#pragma once
#include <string_view>

class Scene;

namespace drive {

enum class ClickResult {
    Clicked,
    NoSuchButton,  // no panel of that name, or no button on the path
    Ignored,       // hidden or not interactable: a player's press would do nothing
};

// Presses a panel's button as a player's tap would. The panel is the scene object of that
// name; the button is found by object name below it, or by a path of names separated by '/'
// where one panel holds several buttons of the same name ("PlayerCapacityGroup/upgradeButton").
ClickResult ClickButton(Scene& scene, std::string_view panel, std::string_view button);

}  // namespace drive
