#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string>

#include "engine/render/Mesh.h"

// Low-poly shapes made in code, centred on the origin unless noted. Round shapes stand along
// +y. Every face points outward and carries its own flat normal.
namespace MeshShapes {

Mesh Box(glm::vec3 size = glm::vec3(1.0f));
// A box whose edges and corners are cut off by a chamfer of the given width.
Mesh RoundedBox(glm::vec3 size = glm::vec3(1.0f), float chamfer = 0.1f);
Mesh Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 12);
// Base at y = -height/2, apex at +height/2.
Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 10);
// A subdivided icosahedron: 20 faces, times four per subdivision.
Mesh Sphere(float radius = 0.5f, int subdivisions = 1);
// A ramp: full height at the back (-z), down to the floor at the front (+z).
Mesh Wedge(glm::vec3 size = glm::vec3(1.0f));
// A gable roof: a triangular prism with its ridge along x at the top.
Mesh Prism(glm::vec3 size = glm::vec3(1.0f));
// A 1x1 square in the xy plane whose front faces -z, towards a camera looking along +z.
Mesh Quad();
// A 1x1 square in the xz plane facing up.
Mesh Plane();
// A ring around the y axis.
Mesh Torus(float majorRadius = 0.4f, float minorRadius = 0.1f, int majorSegments = 12, int minorSegments = 6);
// A cylinder with hemispherical ends; height includes the ends.
Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 10, int capRings = 2);
// A solid of revolution about y from a profile of (radius, y) points, bottom to top.
Mesh Lathe(std::span<const glm::vec2> profile, int segments, std::string name);

}  // namespace MeshShapes
