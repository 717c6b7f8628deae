/*
 * Finds a way round locked areas in the ground plane. LockedBarriers turns each locked area into
 * an axis-aligned box, PathCrosses tells whether a path runs through one, and DetourStop then
 * searches a small graph of points off the box corners for the first place to head for. All of
 * them rest on Barrier::Contains and Barrier::Crosses, which treat a box's edge as outside.
 */
#include "app/drive/BarrierDetour.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/NavMeshWorld.h"
#include "engine/scene/GameObject.h"
#include "game/town/Area.h"
#include "game/town/BuiltTown.h"

namespace drive {
namespace {
// How far off a barrier's corner the rider passes: its body must clear the edge.
constexpr float kCornerClearance = 3.0f;
// A stop closer than this is reached; the next one is taken.
constexpr float kStopReach = 1.5f;
// A corner point counts as walkable when the mesh is this close to it.
constexpr float kMeshReach = 1.0f;

// World z becomes the y of the 2D point, so a barrier's min.y and max.y are z values.
glm::vec2 Flat(glm::vec3 p) {
    return {p.x, p.z};
}

bool AnyCrosses(glm::vec2 a, glm::vec2 b, const std::vector<Barrier>& barriers) {
    return std::any_of(barriers.begin(), barriers.end(), [&](const Barrier& x) { return x.Crosses(a, b); });
}

bool InsideAny(glm::vec2 p, const std::vector<Barrier>& barriers) {
    return std::any_of(barriers.begin(), barriers.end(), [&](const Barrier& x) { return x.Contains(p); });
}

// Points just off each barrier's corners that are outside every barrier and on the mesh.
std::vector<glm::vec3> CornerStops(const std::vector<Barrier>& barriers, const NavMeshWorld* nav,
                                   float height) {
    std::vector<glm::vec3> stops;
    for (const Barrier& b : barriers) {
        // A box from 10 to 20 on both axes gives corners at 7 and 23.
        const glm::vec2 lo = b.min - kCornerClearance;
        const glm::vec2 hi = b.max + kCornerClearance;
        for (const glm::vec2 corner : {lo, hi, glm::vec2{lo.x, hi.y}, glm::vec2{hi.x, lo.y}}) {
            // Where barriers lie close together, one's corner can fall inside its neighbour.
            if (InsideAny(corner, barriers)) continue;
            const glm::vec3 point{corner.x, height, corner.y};
            // Without a mesh, every corner outside the barriers is taken.
            if (nav && !nav->SamplePosition(point, kMeshReach)) continue;
            stops.push_back(point);
        }
    }
    return stops;
}
}  // namespace

bool Barrier::Contains(glm::vec2 p) const {
    return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y;
}

bool Barrier::Crosses(glm::vec2 a, glm::vec2 b) const {
    // Clip the segment against the box's slabs; what is left must have some length inside.
    float enter = 0.0f;
    // enter and leave are the shares of the way from a to b between which the segment is inside
    // the slabs seen so far. From (0,5) to (10,5) through a box with x 4 to 6 and y 0 to 10, x
    // narrows them to 0.4 and 0.6, and y leaves them so.
    float leave = 1.0f;
    const glm::vec2 d = b - a;
    for (int axis = 0; axis < 2; ++axis) {
        // Hardly any movement on this axis: dividing by it would blow up, so the segment is either
        // between the two sides all the way or misses the box.
        if (std::abs(d[axis]) < 1e-6f) {
            if (a[axis] <= min[axis] || a[axis] >= max[axis]) return false;
            continue;
        }
        float t0 = (min[axis] - a[axis]) / d[axis];
        float t1 = (max[axis] - a[axis]) / d[axis];
        // Going toward smaller values, the segment meets the max side first.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // Equality means a mere touch, such as passing exactly through a corner.
        if (enter >= leave) return false;
    }
    return true;
}

std::vector<Barrier> LockedBarriers(const BuiltTown& town) {
    std::vector<Barrier> barriers;
    for (const BuiltArea& built : town.areas) {
        const Area* area = built.object->GetComponent<Area>();
        if (!area || area->isUnlocked) continue;
        const glm::vec2 center = Flat(built.layout->center);
        const glm::vec2 half = Flat(built.layout->size) * 0.5f;
        barriers.push_back({center - half, center + half});
    }
    return barriers;
}

bool PathCrosses(glm::vec3 from, const std::vector<glm::vec3>& corners,
                 const std::vector<Barrier>& barriers) {
    glm::vec2 at = Flat(from);
    for (const glm::vec3& corner : corners) {
        if (AnyCrosses(at, Flat(corner), barriers)) return true;
        at = Flat(corner);
    }
    return false;
}

std::optional<glm::vec3> DetourStop(glm::vec3 from, glm::vec3 goal, const std::vector<Barrier>& barriers,
                                    const NavMeshWorld* nav) {
    // A start or goal inside a barrier makes every leg from or to it cross, so the search below
    // then ends without a way.
    if (!AnyCrosses(Flat(from), Flat(goal), barriers)) return std::nullopt;
    // Shortest way over the visibility graph: node 0 is the start, the last node the goal.
    std::vector<glm::vec3> nodes{from};
    // A stop already reached is left out, or the rider would be sent to the spot it stands on.
    for (const glm::vec3& stop : CornerStops(barriers, nav, goal.y))
        if (std::hypot(stop.x - from.x, stop.z - from.z) > kStopReach) nodes.push_back(stop);
    nodes.push_back(goal);
    const std::size_t n = nodes.size();
    std::vector<float> distance(n, std::numeric_limits<float>::infinity());
    std::vector<std::size_t> previous(n, 0);
    std::vector<bool> done(n, false);
    distance[0] = 0.0f;
    for (std::size_t round = 0; round < n; ++round) {
        // n stands for "no node found yet".
        std::size_t u = n;
        for (std::size_t i = 0; i < n; ++i)
            if (!done[i] && std::isfinite(distance[i]) && (u == n || distance[i] < distance[u])) u = i;
        // Either nothing more can be reached, or the goal is the nearest open node and its
        // distance is final.
        if (u == n || u == n - 1) break;
        done[u] = true;
        for (std::size_t v = 1; v < n; ++v) {
            if (done[v] || AnyCrosses(Flat(nodes[u]), Flat(nodes[v]), barriers)) continue;
            const float through = distance[u] + std::hypot(nodes[v].x - nodes[u].x, nodes[v].z - nodes[u].z);
            if (through < distance[v]) {
                distance[v] = through;
                previous[v] = u;
            }
        }
    }
    // This must come before the walk back: previous starts as 0 everywhere, so an unreached goal
    // would look like a direct hop from the start.
    if (!std::isfinite(distance[n - 1])) return std::nullopt;
    // Walks back to the node entered straight from the start: for a way 0, 2, 4 with goal 4,
    // previous[4] is 2 and previous[2] is 0, so node 2 is returned.
    std::size_t stop = n - 1;
    while (previous[stop] != 0) stop = previous[stop];
    return nodes[stop];
}

}  // namespace drive
