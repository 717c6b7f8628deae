#pragma once
#include <glm/vec3.hpp>
#include <vector>

// A box turned about the world's up axis: the ground pieces and the obstacles of a bake.
struct NavBox {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
    float yawDegrees = 0.0f;
};

// What the navigation mesh is baked from. The walkable surface is the top face of each ground
// box (a flat rectangle is a box with no height); obstacles cut their footprint out of it,
// widened by the agent radius. The agent values come from content.
struct NavBakeInput {
    std::vector<NavBox> ground;
    std::vector<NavBox> obstacles;

    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;

    // Voxel size of the bake: smaller follows obstacle outlines closer but bakes slower.
    float cellSize = 0.3f;
    float cellHeight = 0.2f;

    // Places the crowd starts with (it doubles whenever it is full) and the widest agent it serves.
    int maxAgents = 128;
    float maxAgentRadius = 1.5f;
};
