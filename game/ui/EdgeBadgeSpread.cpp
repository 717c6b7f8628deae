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

// Each badge's place less its index in sizes is what a run spaced a size apart keeps in order.
// Neighbours out of order are pooled at their mean, so a pile spreads about its middle and
// each badge moves as little as the others allow.
void PoolOutOfOrder(std::span<EdgeBadge> run, Edge edge) {
    for (size_t last = 0; last < run.size(); ++last) {
        size_t first = last;  // [first, last] is the newest pool, all at one value
        while (first > 0 && Along(run[first - 1], edge) > Along(run[first], edge)) {
            size_t before = first - 1;
            while (before > 0 && Along(run[before - 1], edge) == Along(run[first - 1], edge)) --before;
            float sum = 0.0f;
            for (size_t k = before; k <= last; ++k) sum += Along(run[k], edge);
            const float mean = sum / static_cast<float>(last - before + 1);
            for (size_t k = before; k <= last; ++k) Along(run[k], edge) = mean;
            first = before;
        }
    }
}

// `run` is sorted along `edge`.
void SpreadRun(std::span<EdgeBadge> run, Edge edge, Band band, float size) {
    const auto count = static_cast<float>(run.size());
    if ((count - 1.0f) * size > band.high - band.low) {
        const float step = run.size() > 1 ? (band.high - band.low) / (count - 1.0f) : 0.0f;
        for (size_t i = 0; i < run.size(); ++i) Along(run[i], edge) = band.low + step * static_cast<float>(i);
        return;
    }
    for (size_t i = 0; i < run.size(); ++i) Along(run[i], edge) -= size * static_cast<float>(i);
    PoolOutOfOrder(run, edge);
    // The whole run fits in the band: one that would stick out is held at its end.
    const float highest = band.high - (count - 1.0f) * size;
    for (size_t i = 0; i < run.size(); ++i) {
        float& at = Along(run[i], edge);
        at = std::clamp(at, band.low, highest) + size * static_cast<float>(i);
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
