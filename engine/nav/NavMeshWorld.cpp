#include "engine/nav/NavMeshWorld.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavBakeCache.h"
#include "engine/nav/NavMeshBaker.h"
#include "engine/platform/Threads.h"

namespace {

constexpr int kQueryNodes = 2048;
// Most snaps find the mesh this close; farther points get a search over the whole mesh.
constexpr float kSnapReach = 4.0f;
// The crowd steps at most this often. Its step is most of a frame's navigation work, and
// steering 20 times a second walks the same ways at walking speeds (a step is a
// fifth of a metre at most); the frames between carry walkers along their velocity, so they
// still move every frame.
constexpr float kCrowdStep = 1.0f / 20.0f;
// Frame times add up with rounding: a step falls due this much early.
constexpr float kCrowdStepSlack = 1e-4f;

// Adaptive sampling of 22 velocities a frame, half of the finer 7 divisions by 3 refinements:
// agents seldom meet in open streets. One refinement fewer would be 11, but then an agent that
// samples cannot close in on a goal by the mesh's edge and never arrives.
void ConfigureAvoidance(dtCrowd& crowd) {
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &params);
}

// A crowd of that many places on the mesh; none if Detour cannot make it.
CrowdHandle MakeCrowd(int capacity, float maxAgentRadius, dtNavMesh* mesh) {
    CrowdHandle crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(capacity, maxAgentRadius, mesh)) return nullptr;
    ConfigureAvoidance(*crowd);
    return crowd;
}

// Where a bake looks for a finished mesh before it bakes one.
struct BakeSources {
    std::optional<std::filesystem::path> cache;    // read, and written after a bake
    std::optional<std::filesystem::path> shipped;  // only read
    bool read = true;
};

std::optional<BakedNavMesh> LoadFrom(const std::optional<std::filesystem::path>& folder, std::uint64_t key) {
    if (!folder) return std::nullopt;
    const auto tile = NavBakeCache(*folder).Load(key);
    if (!tile) return std::nullopt;
    BakedNavMesh loaded = NavMeshBaker::Load(*tile);
    if (!loaded.result.Ok()) return std::nullopt;
    return loaded;
}

// Touches nothing but its arguments and the folders, so it may run on a worker thread.
BakedNavMesh BakeOrLoad(const NavBakeInput& input, const BakeSources& sources) {
    const std::uint64_t key = NavBakeCache::KeyOf(input);
    if (sources.read) {
        if (auto loaded = LoadFrom(sources.cache, key)) return std::move(*loaded);
        if (auto loaded = LoadFrom(sources.shipped, key)) return std::move(*loaded);
    }
    BakedNavMesh baked = NavMeshBaker::Bake(input);
    if (baked.result.Ok() && sources.cache) NavBakeCache(*sources.cache).Store(key, baked.tile);
    return baked;
}

}  // namespace

NavMeshWorld::NavMeshWorld(Scene& scene) : scene_(&scene) {}

// A bake still running is waited for: its future's destructor blocks.
NavMeshWorld::~NavMeshWorld() = default;

NavBakeResult NavMeshWorld::Bake(const NavBakeInput& input) {
    if (pendingBake_.valid()) FinishBake();
    return Install(BakeOrLoad(input, {cacheFolder_, shippedFolder_, readCache_}), input);
}

void NavMeshWorld::BeginBake(NavBakeInput input) {
    if (pendingBake_.valid()) FinishBake();
    pendingInput_ = std::move(input);
    // Where no thread can be had, the bake runs here and now.
    pendingBake_ =
        RunBeside([input = pendingInput_, sources = BakeSources{cacheFolder_, shippedFolder_, readCache_}] {
            return BakeOrLoad(input, sources);
        });
}

NavBakeResult NavMeshWorld::FinishBake() {
    if (!pendingBake_.valid()) return {"navigation bake was not begun", 0};
    return Install(pendingBake_.get(), pendingInput_);
}

NavBakeResult NavMeshWorld::Install(BakedNavMesh baked, const NavBakeInput& input) {
    if (!baked.result.Ok()) return baked.result;
    NavQueryHandle query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(baked.mesh.get(), kQueryNodes)))
        return {"navigation bake could not create its path query", 0};
    // Room for the agents waiting to join, so a level larger than the bake expects joins at once.
    const int capacity = std::max(input.maxAgents, static_cast<int>(agents_.size()));
    CrowdHandle crowd = MakeCrowd(capacity, input.maxAgentRadius, baked.mesh.get());
    if (!crowd) return {"navigation bake could not create a crowd of " + std::to_string(capacity), 0};

    for (NavAgent* agent : agents_) agent->LeaveCrowd();
    // The old crowd and query refer to the old mesh: they go first.
    crowd_ = std::move(crowd);
    query_ = std::move(query);
    mesh_ = std::move(baked.mesh);
    boundsMin_ = baked.boundsMin;
    boundsMax_ = baked.boundsMax;
    polygonCount_ = baked.result.polygonCount;
    crowdCapacity_ = capacity;
    maxAgentRadius_ = input.maxAgentRadius;
    pathStart_ = {};
    pathGoal_ = {};
    for (NavAgent* agent : agents_) agent->JoinCrowd();
    return baked.result;
}

std::optional<glm::vec3> NavMeshWorld::FindNearest(glm::vec3 point) const {
    if (const auto hit = Snap(point)) return hit->position;
    return std::nullopt;
}

std::optional<glm::vec3> NavMeshWorld::SamplePosition(glm::vec3 point, float maxDistance) const {
    const auto hit = NearestWithin(point, glm::vec3(maxDistance));
    if (!hit || glm::distance(hit->position, point) > maxDistance) return std::nullopt;
    return hit->position;
}

int NavMeshWorld::CrowdAgentCount() const {
    return static_cast<int>(
        std::count_if(agents_.begin(), agents_.end(), [](const NavAgent* a) { return a->IsOnNavMesh(); }));
}

void NavMeshWorld::FrameStep(float dt) {
    if (!crowd_ || dt <= 0.0f) return;
    sinceCrowdStep_ += dt;
    if (sinceCrowdStep_ < kCrowdStep - kCrowdStepSlack) {
        for (NavAgent* agent : agents_) agent->Coast(dt);
        return;
    }
    StepCrowd(sinceCrowdStep_, dt);
    sinceCrowdStep_ = 0.0f;
}

void NavMeshWorld::StepCrowd(float dt, float frameTime) {
    for (NavAgent* agent : agents_) agent->BeforeCrowdUpdate();
    crowd_->update(dt, nullptr);
    for (NavAgent* agent : agents_) agent->AfterCrowdUpdate(dt, frameTime);
}

void NavMeshWorld::GrowCrowd() {
    const int capacity = std::max(2 * crowdCapacity_, static_cast<int>(agents_.size()));
    CrowdHandle crowd = MakeCrowd(capacity, maxAgentRadius_, mesh_.get());
    if (!crowd)
        throw std::runtime_error("navigation could not grow its crowd to " + std::to_string(capacity));
    // Each agent joins the new crowd where its object stands, and asks again for its destination.
    for (NavAgent* agent : agents_) agent->LeaveCrowd();
    crowd_ = std::move(crowd);
    crowdCapacity_ = capacity;
    for (NavAgent* agent : agents_) agent->JoinCrowd();
}

void NavMeshWorld::Register(NavAgent& agent) {
    agents_.push_back(&agent);
    if (IsBaked()) agent.JoinCrowd();
}

void NavMeshWorld::Unregister(NavAgent& agent) {
    agent.LeaveCrowd();
    std::erase(agents_, &agent);
}

std::optional<NavPoint> NavMeshWorld::Snap(glm::vec3 point) const {
    if (!IsBaked()) return std::nullopt;
    const auto near = NearestWithin(point, glm::vec3(kSnapReach));
    if (near && glm::distance(near->position, point) <= kSnapReach) return near;
    // Far off the mesh or deep inside a wide obstacle: a box around the point that reaches
    // every polygon.
    const glm::vec3 center = (boundsMin_ + boundsMax_) * 0.5f;
    const glm::vec3 half = (boundsMax_ - boundsMin_) * 0.5f;
    return NearestWithin(point, glm::abs(point - center) + half);
}

std::vector<glm::vec3> NavMeshWorld::FindPath(glm::vec3 from, glm::vec3 to) const {
    constexpr int kMaxPolygons = 256;
    const auto start = SnapRemembered(pathStart_, from);
    const auto end = SnapRemembered(pathGoal_, to);
    if (!start || !end) return {};
    // Both searches fill what they report: nothing needs clearing first.
    std::array<dtPolyRef, kMaxPolygons> corridor;
    int corridorSize = 0;
    const dtQueryFilter* filter = crowd_->getFilter(0);
    query_->findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, filter,
                     corridor.data(), &corridorSize, kMaxPolygons);
    if (corridorSize == 0) return {};
    // A partial path ends in the polygon closest to the goal: aim at its nearest point.
    glm::vec3 goal = end->position;
    if (corridor[static_cast<std::size_t>(corridorSize - 1)] != end->polygon)
        query_->closestPointOnPoly(corridor[static_cast<std::size_t>(corridorSize - 1)], &end->position.x,
                                   &goal.x, nullptr);
    std::array<glm::vec3, kMaxPolygons> corners;
    int cornerCount = 0;
    query_->findStraightPath(&start->position.x, &goal.x, corridor.data(), corridorSize, &corners[0].x,
                             nullptr, nullptr, &cornerCount, kMaxPolygons);
    return {corners.begin(), corners.begin() + cornerCount};
}

// The same bits snap to the same point (a signed zero too, hence no float comparison).
std::optional<NavPoint> NavMeshWorld::SnapRemembered(SnapMemo& memo, glm::vec3 point) const {
    using Bits = std::array<std::uint32_t, 3>;
    if (!memo.valid || std::bit_cast<Bits>(memo.point) != std::bit_cast<Bits>(point)) {
        memo.point = point;
        memo.snapped = Snap(point);
        memo.valid = true;
    }
    return memo.snapped;
}

std::optional<NavPoint> NavMeshWorld::NearestWithin(glm::vec3 point, glm::vec3 halfExtents) const {
    if (!IsBaked()) return std::nullopt;
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    const dtStatus status =
        query_->findNearestPoly(&point.x, &halfExtents.x, crowd_->getFilter(0), &ref, &nearest.x);
    // Success with a null reference means nothing lies in the box.
    if (dtStatusFailed(status) || ref == 0) return std::nullopt;
    return NavPoint{ref, nearest};
}
