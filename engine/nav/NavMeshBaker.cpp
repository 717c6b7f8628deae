/*
 * Turns ground boxes and obstacle boxes into a single-tile Detour navigation mesh, or into an
 * error string. A bake checks its input, triangulates the ground tops, converts world sizes to
 * cells, runs the Recast steps and packs the result into tile bytes. Each stage returns an empty
 * string on success, and the next one runs only while the error stays empty. A fresh bake ends in
 * the same loading code that reads stored tiles, so both give a mesh, bounds and tile built the
 * same way.
 */
#include "engine/nav/NavMeshBaker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace {

// The free function is a template argument, so the deleter holds no state and each Recast type is
// paired with its own free call at compile time.
template <class T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastFree<T, Free>>;

using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

constexpr int kVertsPerPoly = 6;
// World units; MakeConfig divides it by the cell size.
constexpr float kMaxEdgeLength = 12.0f;
constexpr float kMaxSimplificationError = 1.3f;
constexpr int kMinRegionArea = 8 * 8;
constexpr int kMergeRegionArea = 20 * 20;

// The box's footprint corners at height y, in loop order.
std::array<glm::vec3, 4> Footprint(const NavBox& box, float y) {
    const glm::quat yaw = glm::angleAxis(glm::radians(box.yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    const float hx = box.halfExtents.x, hz = box.halfExtents.z;
    // This order winds the triangles 0-1-2 and 0-2-3 so that they face up.
    const std::array<glm::vec3, 4> local = {glm::vec3(-hx, 0, -hz), glm::vec3(-hx, 0, hz),
                                            glm::vec3(hx, 0, hz), glm::vec3(hx, 0, -hz)};
    std::array<glm::vec3, 4> corners{};
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i] = box.center + yaw * local[i];
        // The height asked for replaces the box's own, which the sum above brought in.
        corners[i].y = y;
    }
    return corners;
}

float TopOf(const NavBox& box) {
    return box.center.y + box.halfExtents.y;
}

// Returns the first failed check, or an empty string. The comparisons are negated so that a NaN
// fails them too. Later steps rely on this: Triangulate reads the first ground box, and MakeConfig
// divides by both cell sizes.
std::string CheckInput(const NavBakeInput& in) {
    if (in.ground.empty()) return "navigation bake needs at least one ground box";
    if (!(in.cellSize > 0.0f && in.cellHeight > 0.0f))
        return "navigation bake needs a positive cell size and cell height";
    if (!(in.agentRadius >= 0.0f && in.agentHeight > 0.0f && in.agentMaxClimb >= 0.0f))
        return "navigation bake needs a positive agent height and non-negative radius and climb";
    if (in.maxAgents < 1 || !(in.maxAgentRadius > 0.0f))
        return "navigation bake needs room for at least one agent of positive radius";
    return {};
}

// Ground tops as two triangles each; every triangle is walkable by construction.
struct GroundTriangles {
    // Three floats per vertex, three indices per triangle and one area per triangle, as Recast
    // reads them.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    float lowestTop = 0.0f;
    float highestTop = 0.0f;
};

// A flat triangle fills the voxel above it, so the mesh would float one cell height over the
// ground. Rasterising half a cell lower puts the voxel tops on the ground (see MakeConfig).
GroundTriangles Triangulate(const std::vector<NavBox>& ground, float cellHeight) {
    GroundTriangles out;
    out.lowestTop = TopOf(ground.front());
    out.highestTop = out.lowestTop;
    for (const NavBox& box : ground) {
        out.lowestTop = std::min(out.lowestTop, TopOf(box));
        out.highestTop = std::max(out.highestTop, TopOf(box));
        // Index of this box's first corner. The second box finds 12 floats stored, so its base is
        // 4 and its triangles are 4-5-6 and 4-6-7.
        const int base = static_cast<int>(out.verts.size() / 3);
        for (const glm::vec3& c : Footprint(box, TopOf(box) - 0.5f * cellHeight))
            out.verts.insert(out.verts.end(), {c.x, c.y, c.z});
        out.tris.insert(out.tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        out.areas.insert(out.areas.end(), {RC_WALKABLE_AREA, RC_WALKABLE_AREA});
    }
    return out;
}

// Converts world sizes to whole cells, rounding to the strict side: height and radius up, climb
// down. A radius of 0.5 with cells of 0.3 gives 1.67, hence 2 cells, so agents keep 0.6 from
// walls.
rcConfig MakeConfig(const NavBakeInput& in, const GroundTriangles& g) {
    rcConfig cfg{};
    cfg.cs = in.cellSize;
    cfg.ch = in.cellHeight;
    cfg.walkableSlopeAngle = 45.0f;
    cfg.walkableHeight = static_cast<int>(std::ceil(in.agentHeight / in.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(in.agentMaxClimb / in.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(in.agentRadius / in.cellSize));
    cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / in.cellSize);
    cfg.maxSimplificationError = kMaxSimplificationError;
    cfg.minRegionArea = kMinRegionArea;
    cfg.mergeRegionArea = kMergeRegionArea;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = in.cellSize * 6.0f;
    cfg.detailSampleMaxError = in.cellHeight;
    // Only the x and z bounds survive; the vertical ones are replaced below. With the lowest top
    // at 0 and a cell height of 0.2, the floor lies at -1.0 and the triangles at -0.1, 4.5 cells
    // up. They fill the fifth voxel, whose top is 0.
    rcCalcBounds(g.verts.data(), static_cast<int>(g.verts.size() / 3), cfg.bmin, cfg.bmax);
    // The lowest ground lies on a whole number of cells above the field's floor, so its voxel
    // tops are exactly the ground. Room above for the agent's height.
    cfg.bmin[1] = g.lowestTop - 5.0f * in.cellHeight;
    cfg.bmax[1] = g.highestTop + in.agentHeight + 1.0f;
    // Width and height are the cell counts along x and z, not a vertical size.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Obstacles block the ground under them, and under any part hanging lower than the agent's
// head; marked before erosion so agents keep their radius from the walls.
void CutObstacles(rcContext& ctx, const NavBakeInput& in, rcCompactHeightfield& chf) {
    for (const NavBox& box : in.obstacles) {
        // For an agent 2 high, a box hanging at 1.5 marks from -0.5 and blocks ground at 0; one
        // hanging at 3 marks from 1 and leaves that ground open.
        const float bottom = box.center.y - box.halfExtents.y - in.agentHeight;
        std::array<float, 12> verts{};
        const auto corners = Footprint(box, bottom);
        for (std::size_t i = 0; i < 4; ++i) {
            verts[i * 3] = corners[i].x;
            verts[i * 3 + 1] = corners[i].y;
            verts[i * 3 + 2] = corners[i].z;
        }
        // Ground higher than the box's top keeps its area, so a surface above an obstacle stays
        // walkable.
        rcMarkConvexPolyArea(&ctx, verts.data(), 4, bottom, TopOf(box), RC_NULL_AREA, chf);
    }
}

std::string StepFailed(const char* step) {
    return std::string("navigation bake failed while ") + step;
}

// The detail mesh may be null after BuildPolygons, which means the polygons need no extra heights.
struct PolygonMeshes {
    PolyMesh poly{rcAllocPolyMesh()};
    PolyMeshDetail detail{rcAllocPolyMeshDetail()};
};

// Voxelises the ground, cuts the obstacles and builds the polygon and detail meshes.
std::string BuildPolygons(const NavBakeInput& in, const GroundTriangles& g, const rcConfig& cfg,
                          PolygonMeshes& out) {
    // False turns off Recast's logging and timers.
    rcContext ctx(false);
    Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return StepFailed("creating the height field");
    if (!rcRasterizeTriangles(&ctx, g.verts.data(), static_cast<int>(g.verts.size() / 3), g.tris.data(),
                              g.areas.data(), static_cast<int>(g.areas.size()), *solid, cfg.walkableClimb))
        return StepFailed("rasterising the ground");
    // The filters work on solid spans, so they must run before compaction. They drop spans beside
    // a fall deeper than the climb and spans with too little headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return StepFailed("compacting the height field");
    // The compact field holds its own data, so the solid one is released early to lower peak
    // memory.
    solid.reset();
    CutObstacles(ctx, in, *chf);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        return StepFailed("eroding by the agent radius");
    // rcBuildRegions grows its regions from this distance field, so it must come first.
    if (!rcBuildDistanceField(&ctx, *chf)) return StepFailed("building the distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return StepFailed("building regions");

    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return StepFailed("tracing contours");
    // No contours is not an error here: the polygon count stays 0, and Bake turns that into its
    // own message.
    if (contours->nconts == 0) return {};
    if (!out.poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *out.poly))
        return StepFailed("building polygons");
    if (out.poly->npolys == 0) return {};
    // The detail mesh only adds height samples inside the polygons, and it is the slowest step
    // of the bake. On flat ground the polygon corners already lie on it, so Detour's own fan
    // triangulation of the polygons is exact.
    if (g.lowestTop == g.highestTop) {
        // The null pointer tells CreateDetourMesh to leave the detail parameters empty.
        out.detail.reset();
        return {};
    }
    if (!out.detail || !rcBuildPolyMeshDetail(&ctx, *out.poly, *chf, cfg.detailSampleDist,
                                              cfg.detailSampleMaxError, *out.detail))
        return StepFailed("building the detail mesh");
    return {};
}

// Needs at least one polygon. The parameters only borrow the arrays in m, which must live until
// the packing call returns.
std::string CreateDetourMesh(const NavBakeInput& in, const rcConfig& cfg, PolygonMeshes& m,
                             std::vector<unsigned char>& out) {
    rcPolyMesh& pm = *m.poly;
    // Without a flag the default query filter would skip the polygon.
    for (int i = 0; i < pm.npolys; ++i)
        pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? NavMeshBaker::kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    if (m.detail) {
        params.detailMeshes = m.detail->meshes;
        params.detailVerts = m.detail->verts;
        params.detailVertsCount = m.detail->nverts;
        params.detailTris = m.detail->tris;
        params.detailTriCount = m.detail->ntris;
    }
    // These three are in world units, unlike their counterparts in cfg, which count cells.
    params.walkableHeight = in.agentHeight;
    params.walkableRadius = in.agentRadius;
    params.walkableClimb = in.agentMaxClimb;
    // The vertices are cell coordinates counted from bmin, so origin and cell sizes must be those
    // of the polygon mesh.
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    // Detour allocates this block, so it goes back through dtFree once copied.
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return StepFailed("packing the navigation mesh");
    out.assign(data, data + size);
    dtFree(data);
    return {};
}

std::string NoPolygonsError(const NavBakeInput& in) {
    return "navigation bake produced no walkable polygons: the ground is covered by obstacles or "
           "narrower than the agent (radius " +
           std::to_string(in.agentRadius) + ")";
}

}  // namespace

// On failure the returned mesh is null and only the error is set.
BakedNavMesh NavMeshBaker::Bake(const NavBakeInput& input) {
    BakedNavMesh baked;
    baked.result.error = CheckInput(input);
    if (!baked.result.Ok()) return baked;

    const GroundTriangles ground = Triangulate(input.ground, input.cellHeight);
    const rcConfig cfg = MakeConfig(input, ground);
    PolygonMeshes meshes;
    baked.result.error = BuildPolygons(input, ground, cfg, meshes);
    if (baked.result.Ok() && meshes.poly->npolys == 0) baked.result.error = NoPolygonsError(input);
    std::vector<unsigned char> tile;
    if (baked.result.Ok()) baked.result.error = CreateDetourMesh(input, cfg, meshes, tile);
    if (!baked.result.Ok()) return baked;
    return Load(tile);
}

BakedNavMesh NavMeshBaker::Load(const std::vector<unsigned char>& tile) {
    BakedNavMesh loaded;
    // Detour checks the header's magic and version but trusts the sizes it holds; the cache
    // writes whole files only, so a header-sized check is enough to reject stray bytes.
    if (tile.size() < sizeof(dtMeshHeader)) {
        loaded.result.error = StepFailed("loading the navigation mesh");
        return loaded;
    }
    // Detour keeps and frees the bytes it is given, so it gets its own copy.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    NavMeshHandle mesh(dtAllocNavMesh());
    if (!data || !mesh) {
        // Either allocation may be the one that failed; dtFree accepts null.
        dtFree(data);
        loaded.result.error = StepFailed("allocating the navigation mesh");
        return loaded;
    }
    std::copy(tile.begin(), tile.end(), data);
    // With this flag the mesh owns the bytes once init succeeds. After a failure they still belong
    // to this function and are freed here.
    if (dtStatusFailed(mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);
        loaded.result.error = StepFailed("loading the navigation mesh");
        return loaded;
    }
    // The const cast picks the public getTile overload. A mesh initialised from one tile holds it
    // at index 0.
    const dtMeshHeader& header = *static_cast<const dtNavMesh&>(*mesh).getTile(0)->header;
    loaded.result.polygonCount = header.polyCount;
    loaded.boundsMin = glm::vec3(header.bmin[0], header.bmin[1], header.bmin[2]);
    loaded.boundsMax = glm::vec3(header.bmax[0], header.bmax[1], header.bmax[2]);
    loaded.mesh = std::move(mesh);
    // Kept so that the caller can write it to the cache.
    loaded.tile = tile;
    return loaded;
}
