#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/nav/DetourHandles.h"
#include "engine/nav/NavBakeInput.h"
#include "engine/nav/NavBakeResult.h"

// A navigation mesh fresh from the bake, or the reason there is none.
struct BakedNavMesh {
    NavMeshHandle mesh;
    NavBakeResult result;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    // The mesh's Detour tile, as NavMeshBaker::Load reads it back.
    std::vector<unsigned char> tile;
};

namespace NavMeshBaker {
// Polygon flag of every walkable polygon; the default query filter skips polygons flagged 0.
inline constexpr unsigned short kWalkableFlag = 1;

// Runs the single-mesh Recast pipeline over the input's ground and obstacles.
BakedNavMesh Bake(const NavBakeInput& input);
// A mesh from a tile an earlier bake produced; an error when the bytes are not such a tile.
BakedNavMesh Load(const std::vector<unsigned char>& tile);
}  // namespace NavMeshBaker
