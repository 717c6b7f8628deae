/*
 * Generates flat-faced solids from a few dimensions and passes their faces to a MeshBuilder, which
 * makes the Mesh. A face can be given as an outline in either direction plus a point inside the
 * solid; AddFacingAway then settles the winding. Cylinder, Cone and Capsule only compute a profile
 * and leave the faces to Lathe. Box sides, Quad and Plane list their corners clockwise for AddQuad
 * and so get texture coordinates, while faces from AddFacingAway have (0, 0) at each corner.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace {

glm::vec3 Centroid(std::span<const glm::vec3> points) {
    glm::vec3 sum(0.0f);
    for (const glm::vec3& p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

// Adds a face wound so that it points away from a point inside the (convex) solid.
void AddFacingAway(MeshBuilder& builder, std::vector<glm::vec3> corners, glm::vec3 inside) {
    // For a clockwise outline the summed cross products of the fan point out of the front; if they
    // point towards the inside point, the order is reversed. The corners must follow the outline,
    // since reversing cannot mend a crossed one. An inside point in the face's own plane gives 0
    // and decides nothing.
    const glm::vec3 a = corners[0];
    glm::vec3 normal(0.0f);
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        normal += glm::cross(corners[i] - a, corners[i + 1] - a);
    if (glm::dot(normal, Centroid(corners) - inside) < 0.0f) std::reverse(corners.begin(), corners.end());
    builder.AddPolygon(corners);
}

// One side of a box, seen from outside with the given up direction; UVs run left to right and
// bottom to top as the viewer sees them.
void AddBoxSide(MeshBuilder& builder, glm::vec3 half, glm::vec3 normal, glm::vec3 up) {
    const glm::vec3 right = glm::cross(up, -normal);
    // The vectors are axis-aligned units, so each product picks one extent: half (1, 2, 3) with
    // normal -z gives c = (0, 0, -3).
    const glm::vec3 c = normal * half;
    const glm::vec3 r = right * half;
    const glm::vec3 u = up * half;
    builder.AddQuad(c - r - u, c - r + u, c + r + u, c + r - u);
}

// Outward normal and up of each side. Top and bottom use +z as up, because +y is parallel to their
// normals and the cross product for right would vanish.
constexpr std::array<std::pair<glm::vec3, glm::vec3>, 6> kBoxSides{{
    {{1, 0, 0}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 1, 0}},
    {{0, 0, 1}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, 1}},
    {{0, -1, 0}, {0, 0, 1}},
}};

void CheckSegments(int segments, int minimum) {
    if (segments < minimum) throw std::invalid_argument("too few segments for a round shape");
}

}  // namespace

namespace MeshShapes {

Mesh Box(glm::vec3 size) {
    MeshBuilder builder;
    for (const auto& [normal, up] : kBoxSides) AddBoxSide(builder, size * 0.5f, normal, up);
    return builder.Build("Box");
}

Mesh RoundedBox(glm::vec3 size, float chamfer) {
    const glm::vec3 h = size * 0.5f;
    // Limited to the smallest half extent so that the inner box cannot turn negative: size (2, 1,
    // 0.1) with chamfer 0.1 gets 0.05, leaving in.z at 0.
    const float c = std::clamp(chamfer, 0.0f, std::min({h.x, h.y, h.z}));
    const glm::vec3 in = h - glm::vec3(c);
    MeshBuilder builder;
    // The six flat sides, shrunk by the chamfer.
    for (const auto& [normal, up] : kBoxSides) {
        const glm::vec3 right = glm::cross(up, -normal);
        const glm::vec3 centre = normal * h;
        const glm::vec3 r = right * in;
        const glm::vec3 u = up * in;
        builder.AddQuad(centre - r - u, centre - r + u, centre + r + u, centre + r - u);
    }
    // Twelve bevels, one per edge: along each axis, four sign combinations of the other two.
    for (int axis = 0; axis < 3; ++axis) {
        const int a1 = (axis + 1) % 3;
        const int a2 = (axis + 2) % 3;
        for (float s1 : {-1.0f, 1.0f}) {
            for (float s2 : {-1.0f, 1.0f}) {
                std::vector<glm::vec3> quad;
                for (float along : {-1.0f, 1.0f}) {
                    glm::vec3 p1, p2;
                    p1[axis] = p2[axis] = along * in[axis];
                    // p1 lies on the border of the flat side facing a1 and p2 on that of the side
                    // facing a2, so the bevel meets both. With the defaults, along x and with all
                    // signs positive, they are (0.4, 0.5, 0.4) and (0.4, 0.4, 0.5).
                    p1[a1] = s1 * h[a1];
                    p1[a2] = s2 * in[a2];
                    p2[a1] = s1 * in[a1];
                    p2[a2] = s2 * h[a2];
                    quad.push_back(p1);
                    quad.push_back(p2);
                }
                // In the order pushed, the outline would cross itself.
                std::swap(quad[2], quad[3]);  // p1 p2 of one end, then p2 p1 of the other
                AddFacingAway(builder, quad, glm::vec3(0.0f));
            }
        }
    }
    // Eight corner triangles.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                AddFacingAway(builder,
                              {{sx * h.x, sy * in.y, sz * in.z},
                               {sx * in.x, sy * h.y, sz * in.z},
                               {sx * in.x, sy * in.y, sz * h.z}},
                              glm::vec3(0.0f));
    return builder.Build("RoundedBox");
}

// Sweeps each pair of neighbouring profile points around y into a band of faces. The solid must be
// convex for one inside point to wind them all, and a profile that starts or ends off the axis
// leaves that end open.
Mesh Lathe(std::span<const glm::vec2> profile, int segments, std::string name) {
    CheckSegments(segments, 3);
    if (profile.size() < 2) throw std::invalid_argument("a lathe profile needs two points");
    // Any point on the axis between the ends lies inside a convex solid of revolution.
    const glm::vec3 inside(0.0f, (profile.front().y + profile.back().y) * 0.5f, 0.0f);
    auto at = [&](glm::vec2 p, int i) {
        // Angle 0 points along +z and a quarter turn along +x; i equal to segments comes back to
        // the start, which closes the ring.
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        return glm::vec3(p.x * std::sin(angle), p.y, p.x * std::cos(angle));
    };
    MeshBuilder builder;
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        const glm::vec2 p = profile[k];
        const glm::vec2 q = profile[k + 1];
        if ((p.x <= 0.0f && q.x <= 0.0f) || p == q) continue;
        // A flat cap is one polygon rather than a fan of slivers.
        if (p.y == q.y && (p.x <= 0.0f || q.x <= 0.0f)) {
            // The rim is the end off the axis. A flat ring with both radii above 0 does not come
            // here but is built from quads below.
            const glm::vec2 rim = p.x > 0.0f ? p : q;
            std::vector<glm::vec3> cap;
            cap.reserve(static_cast<std::size_t>(segments));
            for (int i = 0; i < segments; ++i) cap.push_back(at(rim, i));
            AddFacingAway(builder, cap, inside);
            continue;
        }
        for (int i = 0; i < segments; ++i) {
            std::vector<glm::vec3> face;
            // An end on the axis is the same point at every angle, so it is added once and the
            // face becomes a triangle: a cone's side is base i, base i + 1, apex.
            if (p.x > 0.0f) face.push_back(at(p, i));
            if (p.x > 0.0f) face.push_back(at(p, i + 1));
            if (q.x > 0.0f) face.push_back(at(q, i + 1));
            if (q.x > 0.0f) face.push_back(at(q, i));
            if (p.x <= 0.0f) face.push_back(at(p, 0));
            if (q.x <= 0.0f) face.push_back(at(q, 0));
            AddFacingAway(builder, face, inside);
        }
    }
    return builder.Build(std::move(name));
}

Mesh Cylinder(float radius, float height, int segments) {
    const float h = height * 0.5f;
    const std::array<glm::vec2, 4> profile{glm::vec2(0, -h), glm::vec2(radius, -h), glm::vec2(radius, h),
                                           glm::vec2(0, h)};
    return Lathe(profile, segments, "Cylinder");
}

Mesh Cone(float radius, float height, int segments) {
    const float h = height * 0.5f;
    const std::array<glm::vec2, 3> profile{glm::vec2(0, -h), glm::vec2(radius, -h), glm::vec2(0, h)};
    return Lathe(profile, segments, "Cone");
}

Mesh Capsule(float radius, float height, int segments, int capRings) {
    CheckSegments(capRings, 1);
    // Half the length of the straight wall. It is 0 when height is at most twice the radius, and
    // the shape is then 2 * radius tall whatever the height.
    const float straight = std::max(0.0f, height * 0.5f - radius);
    std::vector<glm::vec2> profile;
    // Bottom pole out to full radius: the defaults give (0, -1), (0.354, -0.854) and (0.5, -0.5).
    for (int i = 0; i <= capRings; ++i) {
        const float a = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(capRings);
        profile.emplace_back(radius * std::sin(a), -straight - radius * std::cos(a));
    }
    // Counts down to keep the profile running upwards, from full radius in to the top pole; the
    // step between the two loops is the straight wall.
    for (int i = capRings; i >= 0; --i) {
        const float a = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(capRings);
        profile.emplace_back(radius * std::sin(a), straight + radius * std::cos(a));
    }
    return Lathe(profile, segments, "Capsule");
}

Mesh Sphere(float radius, int subdivisions) {
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<glm::vec3> points{{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                  {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<int, 3>> faces{{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                          {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                          {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                          {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // Each round splits every triangle into four. New points stay on the icosahedron's flat faces
    // until the normalise at the end moves them all out to the radius.
    for (int s = 0; s < subdivisions; ++s) {
        std::map<std::pair<int, int>, int> midpoints;
        auto midpoint = [&](int a, int b) {
            // Ordering the ends lets the neighbouring triangle, which may walk the edge the other
            // way, find the same midpoint. The key only refers to a and b, so it must not outlive
            // the call; the map stores copies.
            const auto key = std::minmax(a, b);
            if (auto it = midpoints.find(key); it != midpoints.end()) return it->second;
            points.push_back((points[static_cast<std::size_t>(a)] + points[static_cast<std::size_t>(b)]) *
                             0.5f);
            const int index = static_cast<int>(points.size()) - 1;
            midpoints.emplace(key, index);
            return index;
        };
        std::vector<std::array<int, 3>> finer;
        for (const auto& [a, b, c] : faces) {
            const int ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
            finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
        faces = std::move(finer);
    }
    MeshBuilder builder;
    for (const auto& face : faces) {
        std::vector<glm::vec3> corners;
        corners.reserve(face.size());
        for (int i : face) corners.push_back(glm::normalize(points[static_cast<std::size_t>(i)]) * radius);
        AddFacingAway(builder, corners, glm::vec3(0.0f));
    }
    return builder.Build("Sphere");
}

Mesh Wedge(glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    const std::array<glm::vec3, 6> v{glm::vec3(-h.x, -h.y, -h.z), glm::vec3(h.x, -h.y, -h.z),
                                     glm::vec3(-h.x, -h.y, h.z),  glm::vec3(h.x, -h.y, h.z),
                                     glm::vec3(-h.x, h.y, -h.z),  glm::vec3(h.x, h.y, -h.z)};
    // The origin lies in the slope's plane and could not tell its two sides apart. The average of
    // the corners is inside, at (0, -1/6, -1/6) for size 1.
    const glm::vec3 inside = Centroid(v);
    MeshBuilder builder;
    AddFacingAway(builder, {v[0], v[1], v[3], v[2]}, inside);  // floor
    AddFacingAway(builder, {v[0], v[1], v[5], v[4]}, inside);  // back
    AddFacingAway(builder, {v[2], v[3], v[5], v[4]}, inside);  // slope
    AddFacingAway(builder, {v[0], v[2], v[4]}, inside);
    AddFacingAway(builder, {v[1], v[3], v[5]}, inside);
    return builder.Build("Wedge");
}

Mesh Prism(glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    // The wedge's corners with the top pair moved to z = 0 as the ridge, so the second and third
    // faces below are the two roof slopes.
    const std::array<glm::vec3, 6> v{glm::vec3(-h.x, -h.y, -h.z), glm::vec3(h.x, -h.y, -h.z),
                                     glm::vec3(-h.x, -h.y, h.z),  glm::vec3(h.x, -h.y, h.z),
                                     glm::vec3(-h.x, h.y, 0.0f),  glm::vec3(h.x, h.y, 0.0f)};
    const glm::vec3 inside = Centroid(v);
    MeshBuilder builder;
    AddFacingAway(builder, {v[0], v[1], v[3], v[2]}, inside);
    AddFacingAway(builder, {v[0], v[1], v[5], v[4]}, inside);
    AddFacingAway(builder, {v[2], v[3], v[5], v[4]}, inside);
    AddFacingAway(builder, {v[0], v[2], v[4]}, inside);
    AddFacingAway(builder, {v[1], v[3], v[5]}, inside);
    return builder.Build("Prism");
}

Mesh Quad() {
    MeshBuilder builder;
    // A lone square has no inside, so the corner order alone sets the front: edges (0, 1, 0) and
    // (1, 1, 0) have the cross product (0, 0, -1).
    builder.AddQuad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    return builder.Build("Quad");
}

Mesh Plane() {
    MeshBuilder builder;
    builder.AddQuad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
    return builder.Build("Plane");
}

Mesh Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    CheckSegments(majorSegments, 3);
    CheckSegments(minorSegments, 3);
    auto at = [&](int i, int j) {
        const float theta = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(majorSegments);
        const float phi = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(minorSegments);
        const float ring = majorRadius + minorRadius * std::cos(phi);
        return glm::vec3(ring * std::sin(theta), minorRadius * std::sin(phi), ring * std::cos(theta));
    };
    MeshBuilder builder;
    for (int i = 0; i < majorSegments; ++i) {
        for (int j = 0; j < minorSegments; ++j) {
            std::vector<glm::vec3> face{at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
            // Each face points away from the middle of the tube beside it.
            const glm::vec3 c = Centroid(face);
            // The point on the tube's centre circle in the face's direction. One point for the
            // whole ring would not do, since faces around the hole must turn towards the y axis.
            // The face's middle must lie off that axis to have a direction.
            const glm::vec3 tubeCentre = glm::normalize(glm::vec3(c.x, 0.0f, c.z)) * majorRadius;
            AddFacingAway(builder, face, tubeCentre);
        }
    }
    return builder.Build("Torus");
}

}  // namespace MeshShapes
