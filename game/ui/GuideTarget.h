#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <string>

struct BuiltTown;
class EconomyManager;
class LevelManager;

// Where the guidance leads a new player next: a site by the name scenarios drive to
// ("shop", "building:3", "area:1", "vendor", "garage") and the point to stand on.
struct GuideTarget {
    std::string name;
    glm::vec3 position{0.0f};
};

// Once a player has bought an area beyond those the town starts with, they know the loop and
// the guidance steps back for good (read from the saved state, so a restart keeps it so).
bool GuideHasStepped(const BuiltTown& town);

// The next goal: the cheapest purchase the balance covers; else, while carrying boxes, the
// oldest asking customer; else the shop while the stack has room. Nothing once the guidance
// has stepped back.
std::optional<GuideTarget> ChooseGuideTarget(const BuiltTown& town, const LevelManager& level,
                                             const EconomyManager& economy);
