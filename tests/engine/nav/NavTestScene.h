/*
 * Builds a scene with a flat navigation ground and advances it in 1/60 s frames, so that
 * navigation tests need only bake, add agents and step. Bake works at once on the scene's own
 * world, while agents move on only when Run or RunUntil drives frames.
 */
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/scene/Scene.h"

// A small scene on a square ground around the origin, stepped at fixed 60 Hz frames.
struct NavTestScene {
    static constexpr float kFrame = 1.0f / 60.0f;

    Scene scene;
    // Must stay below scene: members initialise in declaration order, and this reference is taken
    // from it.
    NavMeshWorld& world = scene.System<NavMeshWorld>();

    static NavBakeInput Ground(float halfSize, std::vector<NavBox> obstacles = {}) {
        NavBakeInput input;
        // The size is in half extents, so 20 gives ground from -20 to 20 on x and z.
        input.ground.push_back({glm::vec3(0.0f), glm::vec3(halfSize, 0.0f, halfSize), 0.0f});
        input.obstacles = std::move(obstacles);
        return input;
    }

    NavBakeResult Bake(std::vector<NavBox> obstacles = {}, float halfSize = 20.0f) {
        return world.Bake(Ground(halfSize, std::move(obstacles)));
    }

    NavAgent& AddAgent(glm::vec3 at, std::string name = "Agent") {
        GameObject& object = scene.CreateObject(std::move(name));
        object.transform().SetPosition(at);
        return object.AddComponent<NavAgent>();
    }

    void Run(float seconds) {
        for (long i = 0; i < std::lround(seconds / kFrame); ++i) scene.Frame(kFrame);
    }

    // Steps until done() holds; false if it still does not after maxSeconds.
    template <class Done>
    bool RunUntil(Done done, float maxSeconds) {
        // Checks before each frame and once after the last, so a condition already true runs no
        // frame.
        for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
            if (done()) return true;
            scene.Frame(kFrame);
        }
        return done();
    }
};

inline glm::vec3 Flat(glm::vec3 v) {
    return {v.x, 0.0f, v.z};
}
inline float FlatDistance(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = Flat(a - b);
    return std::sqrt(d.x * d.x + d.z * d.z);
}
