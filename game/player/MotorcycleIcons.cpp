/*
 * Paints a side-view picture of each motorcycle from its part meshes and registers it as a sprite.
 * Every part is placed by its transform, split into connected pieces per submesh and flattened to
 * convex outlines, which are sorted from far to near. A Framing computed from all the outlines
 * then maps them to pixels, and the painter lays down the shadow, then each piece's rim and fill.
 * Outlines stay counter-clockwise with y up until that last mapping, and the rim calculation
 * depends on it.
 */
#include "game/player/MotorcycleIcons.h"

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <map>
#include <numeric>
#include <string>
#include <tuple>

#include "engine/math/Rotation.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"
#include "game/data/MotorcycleProperties.h"

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 160;
constexpr float kMargin = 10.0f;
constexpr float kRimPixels = 1.6f;
constexpr float kRimShade = 0.55f;
constexpr glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.22f};
constexpr glm::vec4 kMissingMaterial{0.6f, 0.6f, 0.6f, 1.0f};

// One connected piece of one material, seen from the side: x is the motorcycle's z (forward),
// y its height.
struct Piece {
    std::vector<glm::vec2> outline;  // convex, counter-clockwise
    glm::vec4 color{1.0f};
    // Serves only as the sort key for painting order; the outline itself has no depth.
    float depth = 0.0f;  // mean x: larger is nearer the viewer on the right-hand side
};

// Groups vertex indices that belong to one piece: joined by a triangle or by sharing a
// position (shapes are built with split vertices along hard edges).
class PieceFinder {
  public:
    // Every index starts as its own parent, a group of one.
    explicit PieceFinder(std::size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }
    // Follows parents up to the group's representative, pointing each visited index at its
    // grandparent on the way, so later lookups take fewer steps.
    std::size_t Root(std::size_t i) {
        while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
        return i;
    }
    // Joining two members of one group changes nothing, because the root is simply set to itself.
    // Callers can repeat joins freely.
    void Join(std::size_t a, std::size_t b) { parent_[Root(a)] = Root(b); }

  private:
    std::vector<std::size_t> parent_;
};

// Positive when o, a, b turn left, negative when they turn right, zero when they lie on a line.
// For (0,0), (1,0), (0,1) it gives 1.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain; counter-clockwise, without collinear corners.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
    std::ranges::sort(points,
                      [](glm::vec2 a, glm::vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    // An empty result means there is no area to paint; the caller skips such a piece.
    if (points.size() < 3) return {};
    // Each of the two passes adds a point at most once, so twice the count is enough room.
    std::vector<glm::vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (const glm::vec2 p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // Stops the way back from removing the rightmost point or anything of the lower chain found
    // before it.
    const std::size_t lower = k + 1;
    for (auto it = points.rbegin() + 1; it != points.rend(); ++it) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], *it) <= 0.0f) --k;
        hull[k++] = *it;
    }
    // The way back ends on the starting point again, so the last entry is dropped. Points on one
    // line leave only their two ends here, which is why a flat piece seen edge-on comes back
    // empty.
    hull.resize(k - 1);
    if (hull.size() < 3) return {};
    return hull;
}

// The outline pushed out by `distance` along each edge's outward normal, corners mitred (and
// the miter capped, so a sharp corner does not spike).
std::vector<glm::vec2> Grown(const std::vector<glm::vec2>& outline, float distance) {
    std::vector<glm::vec2> grown;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 before = outline[(i + n - 1) % n];
        const glm::vec2 here = outline[i];
        const glm::vec2 after = outline[(i + 1) % n];
        const glm::vec2 e1 = glm::normalize(here - before);
        const glm::vec2 e2 = glm::normalize(after - here);
        // Turning an edge clockwise by a right angle points it outward: the bottom edge (1, 0)
        // gives (0, -1).
        const glm::vec2 n1(e1.y, -e1.x);
        const glm::vec2 n2(e2.y, -e2.x);
        const glm::vec2 direction = glm::normalize(n1 + n2);
        // Dividing by the cosine keeps both edges at the full distance: a square corner moves 1.41
        // times the distance. The floor of 0.35 limits sharp corners to about 2.86 times.
        grown.push_back(here + direction * (distance / std::max(glm::dot(direction, n1), 0.35f)));
    }
    return grown;
}

glm::vec4 MaterialColor(const MaterialLibrary& materials, const Structs::VisualProperties& part,
                        std::size_t subMesh) {
    // Must come before the lookup below, where size() - 1 would wrap around on an empty list.
    if (part.materials.empty()) return kMissingMaterial;
    // Submeshes beyond the list reuse the last material: with two materials, submesh 4 takes index
    // 1.
    const auto material = materials.Find(part.materials[std::min(subMesh, part.materials.size() - 1)]);
    if (!material) return kMissingMaterial;
    // Lamps glow on their own: their light brightens the colour.
    return {glm::min(glm::vec3(material->color) + material->emission, glm::vec3(1.0f)), 1.0f};
}

// Read from right to left: the part is scaled, then turned, then moved. Another order would scale
// or turn the offset as well.
glm::mat4 PartMatrix(const Structs::Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.localPosition) *
           glm::mat4_cast(math::FromEuler(t.localEulerAngles)) * glm::scale(glm::mat4(1.0f), t.localScale);
}

void AddPieces(const Mesh& mesh, const glm::mat4& placement, const MaterialLibrary& materials,
               const Structs::VisualProperties& part, std::vector<Piece>& pieces) {
    const std::vector<MeshVertex>& vertices = mesh.Vertices();
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    std::vector<glm::vec3> placed;
    placed.reserve(vertices.size());
    for (const MeshVertex& v : vertices) placed.emplace_back(placement * glm::vec4(v.position, 1.0f));
    for (std::size_t s = 0; s < mesh.SubMeshes().size(); ++s) {
        const SubMesh& sub = mesh.SubMeshes()[s];
        // A fresh finder for each submesh keeps pieces of different materials apart even where
        // they touch.
        PieceFinder finder(vertices.size());
        std::map<std::tuple<float, float, float>, std::size_t> samePosition;
        for (std::uint32_t i = sub.firstIndex; i < sub.firstIndex + sub.indexCount; ++i) {
            const std::size_t v = indices[i];
            const glm::vec3 p = vertices[v].position;
            // The first vertex at a position stands for it, and later ones are joined to it. The
            // comparison is exact, on the mesh's own coordinates before placement, so rounding in
            // the transform cannot separate split vertices.
            const auto [it, added] = samePosition.try_emplace({p.x, p.y, p.z}, v);
            if (!added) finder.Join(v, it->second);
            // Joins the second and third corner of a triangle to the corner before. The first is
            // left out, since its predecessor belongs to another triangle.
            if ((i - sub.firstIndex) % 3 != 0) finder.Join(v, indices[i - 1]);
        }
        std::map<std::size_t, std::vector<std::size_t>> members;
        // Goes through positions rather than vertices, so a corner split into several vertices
        // counts once in the mean depth. A hard-edged box of 24 vertices contributes its 8
        // corners.
        for (const auto& [position, v] : samePosition) members[finder.Root(v)].push_back(v);
        for (const auto& [root, piece] : members) {
            std::vector<glm::vec2> side;
            float depth = 0.0f;
            for (const std::size_t v : piece) {
                side.emplace_back(placed[v].z, placed[v].y);
                depth += placed[v].x;
            }
            std::vector<glm::vec2> outline = ConvexHull(std::move(side));
            if (outline.empty()) continue;
            pieces.push_back({std::move(outline), MaterialColor(materials, part, s),
                              depth / static_cast<float>(piece.size())});
        }
    }
}

std::vector<Piece> SideViewPieces(const MotorcycleProperties& motorcycle, const MeshLibrary& meshes,
                                  const MaterialLibrary& materials) {
    std::vector<Piece> pieces;
    for (const Structs::VisualProperties& part : motorcycle.VisualProperties) {
        const auto mesh = part.mesh ? meshes.Find(*part.mesh) : nullptr;
        if (mesh) AddPieces(*mesh, PartMatrix(part.transform), materials, part, pieces);
    }
    // Far pieces first; equal depths keep the parts' order (a hub over its tyre).
    std::ranges::stable_sort(pieces, {}, &Piece::depth);
    return pieces;
}

// Side-view units to picture pixels: the whole motorcycle fits inside the margin, centred,
// with y turned downward.
struct Framing {
    glm::vec2 low{0.0f};
    float scale = 1.0f;
    glm::vec2 offset{0.0f};

    // Needs at least one piece, or low and high would keep their extreme starting values. For a
    // motorcycle 2.36 long and 1 high, the scale is the smaller of 236 / 2.36 = 100 and 140 / 1 =
    // 140, so 100, and the offset is (10, 30).
    explicit Framing(const std::vector<Piece>& pieces) {
        glm::vec2 high(std::numeric_limits<float>::lowest());
        low = glm::vec2(std::numeric_limits<float>::max());
        for (const Piece& piece : pieces)
            for (const glm::vec2 p : piece.outline) {
                low = glm::min(low, p);
                high = glm::max(high, p);
            }
        // The minimum span prevents a division by zero.
        const glm::vec2 span = glm::max(high - low, glm::vec2(1e-3f));
        scale = std::min((kWidth - 2 * kMargin) / span.x, (kHeight - 2 * kMargin) / span.y);
        offset = (glm::vec2(kWidth, kHeight) - span * scale) * 0.5f;
    }
    glm::vec2 ToPixels(glm::vec2 p) const {
        const glm::vec2 q = offset + (p - low) * scale;
        return {q.x, kHeight - q.y};
    }
    std::vector<glm::vec2> ToPixels(const std::vector<glm::vec2>& outline) const {
        std::vector<glm::vec2> pixels;
        pixels.reserve(outline.size());
        for (const glm::vec2 p : outline) pixels.push_back(ToPixels(p));
        return pixels;
    }
};

// Centred on the picture rather than on the motorcycle, 2 pixels above its lowest point. With a
// half-height of 7 it reaches 5 pixels below that point, still inside the margin.
void PaintShadow(SpritePainter& painter, const Framing& framing) {
    const glm::vec2 centre = framing.ToPixels(framing.low) + glm::vec2(0.0f, -2.0f);
    const glm::vec2 radii(kWidth * 0.42f, 7.0f);
    const glm::vec2 middle(kWidth * 0.5f, centre.y);
    // The function is negative inside the ellipse, zero on its edge and positive outside; at the
    // centre it is -7.
    painter.FillWithin([=](glm::vec2 p) { return (glm::length((p - middle) / radii) - 1.0f) * radii.y; },
                       kShadow, middle - radii, middle + radii);
}

}  // namespace

Bitmap PaintMotorcycleIcon(const MotorcycleProperties& motorcycle, const MeshLibrary& meshes,
                           const MaterialLibrary& materials) {
    SpritePainter painter(kWidth, kHeight);
    const std::vector<Piece> pieces = SideViewPieces(motorcycle, meshes, materials);
    // Framing cannot be computed from nothing, so the picture is returned with nothing painted on
    // it.
    if (pieces.empty()) return painter.Result();
    const Framing framing(pieces);
    PaintShadow(painter, framing);
    // Converts the rim to side-view units, because outlines are grown before mapping: at 100
    // pixels per unit, 1.6 pixels become 0.016. Growing after the mapping would go inward, as
    // flipping y reverses the winding.
    const float rim = kRimPixels / framing.scale;
    // Rim and fill are painted together for each piece, so a near piece's rim shows against the
    // pieces behind it. Painting all rims first would let later fills cover them.
    for (const Piece& piece : pieces) {
        const glm::vec4 rimColor(glm::vec3(piece.color) * kRimShade, 1.0f);
        painter.Polygon(framing.ToPixels(Grown(piece.outline, rim)), rimColor);
        painter.Polygon(framing.ToPixels(piece.outline), piece.color);
    }
    return painter.Result();
}

void RegisterMotorcycleIcons(SpriteLibrary& sprites, const std::vector<MotorcycleProperties>& motorcycles,
                             const MeshLibrary& meshes, const MaterialLibrary& materials) {
    for (const MotorcycleProperties& motorcycle : motorcycles)
        sprites.Register(motorcycle.MotorcycleImage, PaintMotorcycleIcon(motorcycle, meshes, materials));
}
