#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "app/drive/SiteZone.h"

class FloatingJoystick;
class Game;
class NavMeshWorld;

namespace drive {

// Steers the rider toward a zone with the on-screen joystick only, as a player's thumb would:
// along the walkable mesh, aiming at the next corner of the path, and round the barriers of
// locked areas, which the mesh does not know. Call Steer once before each frame; the way is
// found again every few frames and whenever the goal changes.
class Steering {
  public:
    explicit Steering(Game& game);

    // Holds the stick toward the zone for the coming frame. When the rider already stands in
    // the zone, lets go of the stick and returns true.
    bool Steer(const SiteZone& zone);
    // Lets go of the stick.
    void Release();
    // The stick is there and on screen (camera shows hide it, and it then reads zero).
    bool StickShown() const;

  private:
    glm::vec3 RiderPosition() const;
    // The path to the goal, or to the first stop round a barrier in the way.
    void FindWay(glm::vec3 at);
    glm::vec3 Aim(glm::vec3 at) const;

    Game* game_;
    FloatingJoystick* joystick_;
    NavMeshWorld* nav_;
    std::vector<glm::vec3> path_;
    glm::vec3 goal_{0.0f};
    glm::vec3 stop_{0.0f};  // the goal, or the first stop of a detour
    int framesToRepath_ = 0;
};

}  // namespace drive
