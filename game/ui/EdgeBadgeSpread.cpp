#include "game/ui/EdgeBadgeSpread.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

enum class Edge { Left, Right, Bottom, Top };

struct Band {
    float low = 0.0f;
    float high = 0.0f;
};

Edge EdgeOf(glm::vec2 position, glm::vec2 screen, float margin) {
    const float toSide = std::min(std::abs(position.x - margin), std::abs(screen.x - margin - position.x));
    const float toEnd = std::min(std::abs(position.y - margin), std::abs(screen.y - margin - position.y));
    // A corner belongs to its side edge.
    if (toSide <= toEnd) return position.x < screen.x * 0.5f ? Edge::Left : Edge::Right;
    return position.y < screen.y * 0.5f ? Edge::Bottom : Edge::Top;
}

bool IsSide(Edge edge) {
    return edge == Edge::Left || edge == Edge::Right;
}

// The coordinate a badge moves along on its edge.
float& Along(EdgeBadge& badge, Edge edge) {
    return IsSide(edge) ? badge.position.y : badge.position.x;
}
float Along(const EdgeBadge& badge, Edge edge) {
    return IsSide(edge) ? badge.position.y : badge.position.x;
}

// Where the centres of an edge's badges may lie; the top and bottom edges keep a badge's size
// clear of the corners, which the side edges' badges may take.
Band BandOf(Edge edge, glm::vec2 screen, float margin, float size) {
    const Band band =
        IsSide(edge) ? Band{margin, screen.y - margin} : Band{margin + size, screen.x - margin - size};
    if (band.low <= band.high) return band;
    const float middle = (band.low + band.high) * 0.5f;
    return {middle, middle};
}

// Puts the badges exactly on their edge's line.
void Snap(EdgeBadge& badge, Edge edge, glm::vec2 screen, float margin) {
    switch (edge) {
        case Edge::Left:
            badge.position.x = margin;
            break;
        case Edge::Right:
            badge.position.x = screen.x - margin;
            break;
        case Edge::Bottom:
            badge.position.y = margin;
            break;
        case Edge::Top:
            badge.position.y = screen.y - margin;
            break;
    }
}

// `run` is sorted along `edge`: pushes each badge at least `size` past the one before, then
// pulls them back from the band's far end, so each moves as little as the others allow.
void SpreadRun(std::span<EdgeBadge> run, Edge edge, Band band, float size) {
    const auto count = static_cast<float>(run.size());
    if ((count - 1.0f) * size > band.high - band.low) {
        const float step = run.size() > 1 ? (band.high - band.low) / (count - 1.0f) : 0.0f;
        for (size_t i = 0; i < run.size(); ++i) Along(run[i], edge) = band.low + step * static_cast<float>(i);
        return;
    }
    float least = band.low;
    for (EdgeBadge& badge : run) {
        float& at = Along(badge, edge);
        at = std::max(at, least);
        least = at + size;
    }
    float most = band.high;
    for (auto badge = run.rbegin(); badge != run.rend(); ++badge) {
        float& at = Along(*badge, edge);
        at = std::min(at, most);
        most = at - size;
    }
}

}  // namespace

void SpreadEdgeBadges(std::span<EdgeBadge> badges, glm::vec2 screen, float margin, float size) {
    const auto key = [&](const EdgeBadge& badge) {
        const Edge edge = EdgeOf(badge.position, screen, margin);
        return std::tuple{edge, Along(badge, edge), badge.id};
    };
    std::ranges::sort(badges, [&](const EdgeBadge& a, const EdgeBadge& b) { return key(a) < key(b); });
    auto begin = badges.begin();
    while (begin != badges.end()) {
        const Edge edge = EdgeOf(begin->position, screen, margin);
        const auto end = std::find_if(begin, badges.end(), [&](const EdgeBadge& badge) {
            return EdgeOf(badge.position, screen, margin) != edge;
        });
        const std::span<EdgeBadge> run(begin, end);
        for (EdgeBadge& badge : run) Snap(badge, edge, screen, margin);
        SpreadRun(run, edge, BandOf(edge, screen, margin, size), size);
        begin = end;
    }
}
