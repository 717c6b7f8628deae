/*
 * Turns a target zone into joystick axes, one call per frame. Steer keeps the path between calls,
 * has FindWay renew it when due, and holds the stick toward the point that Aim picks; on arrival
 * it releases the stick.
 */
#include "app/drive/Steering.h"

#include <algorithm>
#include <cmath>

#include "app/drive/BarrierDetour.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/core/Game.h"

namespace drive {
namespace {
// Steering aims at the first path corner at least this far away.
constexpr float kCornerReach = 0.75f;
// Counted in calls of Steer, not in time.
constexpr int kRepathFrames = 10;

FloatingJoystick* FindJoystick(Scene& scene) {
    for (const auto& object : scene.Objects())
        if (auto* found = object->GetComponent<FloatingJoystick>()) return found;
    return nullptr;
}
}  // namespace

Steering::Steering(Game& game)
    : game_(&game),
      joystick_(FindJoystick(game.GetScene())),
      nav_(game.GetScene().FindSystem<NavMeshWorld>()) {}

bool Steering::Steer(const SiteZone& zone) {
    const glm::vec3 at = RiderPosition();
    if (zone.Contains(at)) {
        Release();
        return true;
    }
    // The counter starts at 0, so the first call finds a way even if the goal equals the initial
    // goal_.
    if (zone.point != goal_ || framesToRepath_ <= 0) {
        goal_ = zone.point;
        FindWay(at);
        framesToRepath_ = kRepathFrames;
    }
    --framesToRepath_;
    const glm::vec3 aim = Aim(at);
    const float dx = aim.x - at.x;
    const float dz = aim.z - at.z;
    // The floor avoids a division by zero. For dx 3 and dz 4 the length is 5 and the axes are -0.6
    // and -0.8.
    const float length = std::max(std::hypot(dx, dz), 1e-4f);
    // The camera looks back along +z: the rider moves along (-horizontal, 0, -vertical).
    if (joystick_) joystick_->SetAxesOverride(-dx / length, -dz / length);
    return false;
}

void Steering::Release() {
    if (joystick_) joystick_->ClearAxesOverride();
}

bool Steering::StickShown() const {
    return joystick_ && joystick_->IsShown();
}

glm::vec3 Steering::RiderPosition() const {
    return game_->Town().player->transform().Position();
}

void Steering::FindWay(glm::vec3 at) {
    // Aim falls back on stop_, so it must be set on every way out, also when there is no mesh or
    // no path.
    stop_ = goal_;
    if (!nav_) {
        path_.clear();
        return;
    }
    path_ = nav_->FindPath(at, goal_);
    const std::vector<Barrier> barriers = LockedBarriers(game_->Town());
    if (barriers.empty() || !PathCrosses(at, path_, barriers)) return;
    // When no way round exists, the path found above stays in use.
    if (const auto detour = DetourStop(at, goal_, barriers, nav_)) {
        stop_ = *detour;
        path_ = nav_->FindPath(at, stop_);
    }
}

glm::vec3 Steering::Aim(glm::vec3 at) const {
    // Corners the rider stands on or has just reached are skipped; aiming at one would give a
    // jittering direction.
    for (const glm::vec3& corner : path_)
        if (std::hypot(corner.x - at.x, corner.z - at.z) > kCornerReach) return corner;
    return stop_;
}

}  // namespace drive
