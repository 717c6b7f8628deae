#pragma once
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// One piece of a look: a named mesh with its materials (one per sub-mesh), placed relative to
// the look's origin.
struct LookPart {
    std::string mesh;
    std::vector<std::string> materials;
    glm::vec3 position{0, 0, 0};
    glm::vec3 scale{1, 1, 1};
    glm::vec3 eulerAngles{0, 0, 0};  // degrees
};

// A look made of a few low-poly pieces (a tree, a lamp, the pizza shop...).
struct TownLook {
    std::vector<LookPart> parts;
    // The box that riders and walkers go around when the look is placed solid, standing on
    // the ground at the look's origin; at scale 1.
    glm::vec3 solidSize{1, 1, 1};
};

// The looks by name.
class TownLooks {
  public:
    // The looks the town's props and sites use.
    static const TownLooks& Default();

    // Null when no look has that name.
    const TownLook* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

  private:
    std::map<std::string, TownLook, std::less<>> looks_;
};
