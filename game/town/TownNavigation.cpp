#include "game/town/TownNavigation.h"

#include "engine/math/Rotation.h"
#include "engine/scene/GameObject.h"
#include "game/town/BuiltTown.h"

namespace {
// Zones stand upright and turn only about the up axis, so a box with a yaw describes them.
NavBox WorldBox(const TownZone& zone) {
    const Transform& transform = zone.object->transform();
    return {transform.TransformPoint(zone.center), zone.size * transform.LossyScale() * 0.5f,
            math::ToEuler(transform.Rotation()).y};
}
}  // namespace

NavBakeInput NavigationOf(const BuiltTown& town) {
    NavBakeInput input;
    input.ground.push_back(WorldBox(town.ground));
    for (const TownZone& solid : town.solids) input.obstacles.push_back(WorldBox(solid));
    // The bake is the slowest part of a first start and its cost falls with the cell count.
    // Two cells still cover the agent radius, so agents keep at least as far from walls as
    // they did at 0.4 (0.9 m, was 0.8 m).
    input.cellSize = 0.45f;
    // A finished town walks some 25 agents at once; the crowd's loops run over every place
    // each frame, so it starts with room for twice that and a little more, and grows in a
    // larger town.
    input.maxAgents = 64;
    return input;
}
