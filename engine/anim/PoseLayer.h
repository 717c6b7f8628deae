#pragma once
#include <string>

// What a character is doing, for the windowed game's procedural poses: the animator's state
// and how long it has been in it. Headless runs only keep it up to date.
struct PoseLayer {
    std::string state;
    float timeInState = 0.0f;
};
