#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>
#include <vector>

namespace {

// std::lround for a channel value: half away from zero, without the library call that costs
// more than the blend itself. Exact for 0 <= v < 2^23: v minus its whole part is exact there.
long RoundChannel(float v) {
    if (!(v >= 0.0f && v < 8388608.0f)) return std::lround(v);
    const auto whole = static_cast<long>(v);
    return v - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole;
}

}  // namespace

void SpritePainter::Blend(int x, int y, glm::vec4 color, float coverage) {
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    std::uint8_t* p = bitmap_.At(x, y);
    if (a == 1.0f) {
        // Opaque cover, most of a shape's inside: what lies under it weighs exactly nothing in
        // the blend below, which comes to the colour itself.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(RoundChannel(color[c] * 255.0f));
        p[3] = 255;
        return;
    }
    for (int c = 0; c < 3; ++c) {
        const float under = p[c] / 255.0f;
        p[c] = static_cast<std::uint8_t>(RoundChannel((color[c] * a + under * (1.0f - a)) * 255.0f));
    }
    const float underAlpha = p[3] / 255.0f;
    p[3] = static_cast<std::uint8_t>(RoundChannel((a + underAlpha * (1.0f - a)) * 255.0f));
}

template <class SignedDistance>
void SpritePainter::FillBox(const SignedDistance& signedDistance, glm::vec4 color, glm::vec2 min,
                            glm::vec2 max) {
    // A pixel whose centre lies half a pixel or more outside the shape gets no coverage, so
    // one pixel of margin around the box is enough.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
    const int x1 = std::min(bitmap_.width, static_cast<int>(std::ceil(max.x)) + 1);
    const int y1 = std::min(bitmap_.height, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float d = signedDistance(glm::vec2(x + 0.5f, y + 0.5f));
            Blend(x, y, color, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
}

void SpritePainter::Fill(const std::function<float(glm::vec2)>& signedDistance, glm::vec4 color) {
    FillBox(signedDistance, color, {0.0f, 0.0f},
            {static_cast<float>(bitmap_.width), static_cast<float>(bitmap_.height)});
}

void SpritePainter::FillWithin(const std::function<float(glm::vec2)>& signedDistance, glm::vec4 color,
                               glm::vec2 min, glm::vec2 max) {
    FillBox(signedDistance, color, min, max);
}

void SpritePainter::Disc(glm::vec2 centre, float radius, glm::vec4 color) {
    FillBox([=](glm::vec2 p) { return glm::distance(p, centre) - radius; }, color, centre - radius,
            centre + radius);
}

void SpritePainter::Ring(glm::vec2 centre, float outerRadius, float width, glm::vec4 color) {
    const float middle = outerRadius - width * 0.5f;
    FillBox([=](glm::vec2 p) { return std::abs(glm::distance(p, centre) - middle) - width * 0.5f; }, color,
            centre - outerRadius, centre + outerRadius);
}

void SpritePainter::RoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color) {
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f - glm::vec2(radius);
    FillBox(
        [=](glm::vec2 p) {
            const glm::vec2 q = glm::abs(p - centre) - half;
            return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
        },
        color, min, max);
}

namespace {

struct PolygonEdge {
    glm::vec2 a;
    glm::vec2 e;
    float inverseLength;  // 0 for a point-like edge, which never counts as far
};

// Pixels farther than this from every edge's line are wholly in or out of a convex polygon:
// half a pixel for the coverage ramp, plus a margin well above the rounding of the exact test.
constexpr float kClearOfEdges = 0.5f + 1.0f / 64.0f;

// -1 (covered) or 1 (empty) when the pixel is clear of the edges, else nothing. `inward` is
// the sign of the polygon's area: the side of every edge that its inside lies on.
std::optional<float> ClearOfEdges(const std::vector<PolygonEdge>& edges, float inward, glm::vec2 p) {
    bool insideAll = true;
    for (const PolygonEdge& edge : edges) {
        const float side = edge.e.x * (p.y - edge.a.y) - edge.e.y * (p.x - edge.a.x);
        const float depth = side * inward * edge.inverseLength;
        // Far out past one edge is outside a convex polygon, whatever the other edges say.
        if (depth <= -kClearOfEdges) return 1.0f;
        if (depth < kClearOfEdges) insideAll = false;
    }
    if (insideAll) return -1.0f;
    return std::nullopt;
}

// Distance to the nearest edge, negative when inside every edge's half plane.
float SignedDistanceToEdges(const std::vector<PolygonEdge>& edges, glm::vec2 p) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = true;
    float sign = 0.0f;
    for (const PolygonEdge& edge : edges) {
        const glm::vec2 a = edge.a;
        const glm::vec2 e = edge.e;
        const float t = std::clamp(glm::dot(p - a, e) / glm::dot(e, e), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(p, a + e * t));
        const float side = e.x * (p.y - a.y) - e.y * (p.x - a.x);
        if (sign == 0.0f) sign = side;
        if (side * sign < 0.0f) inside = false;
    }
    return inside ? -nearest : nearest;
}

}  // namespace

void SpritePainter::Polygon(std::span<const glm::vec2> corners, glm::vec4 color) {
    if (corners.empty()) return;
    std::vector<PolygonEdge> edges;
    edges.reserve(corners.size());
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    float twiceArea = 0.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 a = corners[i];
        const glm::vec2 b = corners[i + 1 < corners.size() ? i + 1 : 0];
        const glm::vec2 e = b - a;
        const float length = glm::length(e);
        edges.push_back({a, e, length > 0.0f ? 1.0f / length : 0.0f});
        twiceArea += a.x * b.y - a.y * b.x;
        low = glm::min(low, a);
        high = glm::max(high, a);
    }
    // A polygon without area has no inside: every pixel takes the exact distance.
    const float inward = twiceArea > 0.0f ? 1.0f : twiceArea < 0.0f ? -1.0f : 0.0f;
    // Most pixels of a picture lie well inside or outside its polygons: those skip the exact
    // distance, whose coverage there is exactly full or none anyway.
    FillBox(
        [&edges, inward](glm::vec2 p) {
            if (inward != 0.0f)
                if (const std::optional<float> clear = ClearOfEdges(edges, inward, p)) return *clear;
            return SignedDistanceToEdges(edges, p);
        },
        color, low, high);
}

void SpritePainter::SoftDisc(glm::vec2 centre, float radius, glm::vec4 color) {
    for (int y = 0; y < bitmap_.height; ++y)
        for (int x = 0; x < bitmap_.width; ++x) {
            const float t =
                std::clamp(glm::distance(glm::vec2(x + 0.5f, y + 0.5f), centre) / radius, 0.0f, 1.0f);
            const float falloff = (1.0f - t * t) * (1.0f - t * t);
            Blend(x, y, color, falloff);
        }
}
