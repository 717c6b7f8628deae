#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

class NavMeshWorld;
struct BuiltTown;

namespace drive {

// A solid the walkable mesh does not know about, seen from above: a locked area's barrier.
// The mesh is baked once with every area open, so a path may run straight through one.
struct Barrier {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    bool Contains(glm::vec2 point) const;
    // Whether the straight way from a to b passes through the inside (touching an edge does not).
    bool Crosses(glm::vec2 a, glm::vec2 b) const;
};

// The barriers of the town's areas that are still locked.
std::vector<Barrier> LockedBarriers(const BuiltTown& town);

// Whether the way from `from` along the path's corners passes through a barrier.
bool PathCrosses(glm::vec3 from, const std::vector<glm::vec3>& corners, const std::vector<Barrier>& barriers);

// The first stop of the shortest way from `from` to `goal` around the barriers, hopping between
// points just off their corners that lie on the walkable mesh; none when the straight way is
// clear or there is no way round.
std::optional<glm::vec3> DetourStop(glm::vec3 from, glm::vec3 goal, const std::vector<Barrier>& barriers,
                                    const NavMeshWorld* nav);

}  // namespace drive
