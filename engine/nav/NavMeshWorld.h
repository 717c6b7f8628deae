#pragma once
#include <filesystem>
#include <future>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/nav/DetourHandles.h"
#include "engine/nav/NavBakeInput.h"
#include "engine/nav/NavBakeResult.h"
#include "engine/nav/NavMeshBaker.h"
#include "engine/nav/NavPoint.h"
#include "engine/scene/SceneSystem.h"

class Scene;
class NavAgent;

// The scene's walkable mesh and the crowd that walks its agents. Bake once the level is laid
// out; agents enabled earlier join the crowd then. The crowd steps before the components'
// frame ticks, at most 20 times a second (every third frame at 60), and each agent then
// carries its object along; on the frames between, walkers go on at their velocity. The crowd
// starts with the places the bake asks for and doubles whenever an agent finds it full.
class NavMeshWorld : public SceneSystem {
  public:
    explicit NavMeshWorld(Scene& scene);
    ~NavMeshWorld() override;

    // Replaces the mesh on success; on failure the previous mesh (if any) stays in use.
    NavBakeResult Bake(const NavBakeInput& input);
    // The same bake on a worker thread, so start-up builds the rest of the scene meanwhile.
    // Until FinishBake the world answers as before the bake (agents enabled meanwhile join
    // the crowd when it is installed); FinishBake waits for the worker and installs the mesh.
    void BeginBake(NavBakeInput input);
    NavBakeResult FinishBake();
    // Later bakes read and write their result in this folder (see NavBakeCache).
    void UseBakeCache(std::filesystem::path folder) {
        cacheFolder_ = std::move(folder);
        readCache_ = true;
    }
    // Later bakes run in full, as for a level nobody baked before, and leave their result in
    // the folder for the bakes after them.
    void RefreshBakeCache(std::filesystem::path folder) {
        cacheFolder_ = std::move(folder);
        readCache_ = false;
    }
    // Meshes baked with the build, as a game ships its baked navigation: read when the cache
    // folder holds none for the level, never written.
    void UseShippedBakes(std::filesystem::path folder) { shippedFolder_ = std::move(folder); }
    bool IsBaked() const { return mesh_ != nullptr; }
    int PolygonCount() const { return polygonCount_; }

    // The nearest point of the mesh, however far; none before a bake.
    std::optional<glm::vec3> FindNearest(glm::vec3 point) const;
    // The nearest point of the mesh within maxDistance of the point, if there is one.
    std::optional<glm::vec3> SamplePosition(glm::vec3 point, float maxDistance) const;
    // The corners of the shortest walkable path between the mesh points nearest to `from` and
    // `to`, ending at the nearest reachable point to `to`; empty before a bake.
    std::vector<glm::vec3> FindPath(glm::vec3 from, glm::vec3 to) const;
    // Agents walking in the crowd now (enabled, on a baked mesh).
    int CrowdAgentCount() const;

    void FrameStep(float dt) override;

  private:
    NavBakeResult Install(BakedNavMesh baked, const NavBakeInput& input);
    void StepCrowd(float dt, float frameTime);
    // Moves every agent into a crowd with twice the places (Detour's crowd keeps its size).
    void GrowCrowd();
    std::optional<std::filesystem::path> cacheFolder_;
    std::optional<std::filesystem::path> shippedFolder_;
    bool readCache_ = true;
    std::future<BakedNavMesh> pendingBake_;
    NavBakeInput pendingInput_;
    friend class NavAgent;

    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    std::optional<NavPoint> Snap(glm::vec3 point) const;
    std::optional<NavPoint> NearestWithin(glm::vec3 point, glm::vec3 halfExtents) const;
    // A point and its snap to the mesh.
    struct SnapMemo {
        glm::vec3 point{0.0f};
        std::optional<NavPoint> snapped;
        bool valid = false;
    };
    std::optional<NavPoint> SnapRemembered(SnapMemo& memo, glm::vec3 point) const;
    dtCrowd& Crowd() const { return *crowd_; }
    dtNavMeshQuery& Query() const { return *query_; }
    Scene& OwnerScene() const { return *scene_; }

    Scene* scene_;
    NavMeshHandle mesh_;
    NavQueryHandle query_;
    CrowdHandle crowd_;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
    int polygonCount_ = 0;
    int crowdCapacity_ = 0;
    float maxAgentRadius_ = 0.0f;
    float sinceCrowdStep_ = 0.0f;
    std::vector<NavAgent*> agents_;  // enabled agents, in the crowd or waiting for a mesh
    // A driver looks for its way to the same goal again and again, often from where it stood:
    // the last ends' snaps are kept, and forgotten with the mesh they lie on.
    mutable SnapMemo pathStart_;
    mutable SnapMemo pathGoal_;
};
