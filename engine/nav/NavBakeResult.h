#pragma once
#include <string>

// Outcome of a bake: an empty error means the new mesh is in use.
struct NavBakeResult {
    std::string error;
    int polygonCount = 0;

    bool Ok() const { return error.empty(); }
};
