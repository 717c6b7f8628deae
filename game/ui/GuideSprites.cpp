#include "game/ui/GuideSprites.h"

#include <array>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"

namespace {

constexpr glm::vec4 kGuideColor{1.0f, 0.84f, 0.12f, 1.0f};
constexpr glm::vec4 kOrderColor{0.96f, 0.36f, 0.16f, 1.0f};
constexpr glm::vec4 kOutline{0.12f, 0.10f, 0.08f, 0.85f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kEdgeDirections = 8;

// A chevron with a shaft, tip at the top, outlined so it reads on road and grass alike.
Bitmap PaintGroundArrow() {
    SpritePainter p(128, 128);
    const std::array<glm::vec2, 3> headOutline{glm::vec2(64, 2), glm::vec2(4, 66), glm::vec2(124, 66)};
    p.Polygon(headOutline, kOutline);
    p.RoundedRect({38, 56}, {90, 126}, 8, kOutline);
    const std::array<glm::vec2, 3> head{glm::vec2(64, 12), glm::vec2(18, 60), glm::vec2(110, 60)};
    p.Polygon(head, kGuideColor);
    p.RoundedRect({46, 56}, {82, 118}, 5, kGuideColor);
    return p.Result();
}

// A badge: a disc (room for a count or a mark) with a tip toward `direction`.
Bitmap PaintEdgeBadge(int direction, glm::vec4 color, bool mark) {
    SpritePainter p(128, 128);
    const float angle = static_cast<float>(direction) * 3.14159265f / 4.0f;
    // The painter's y runs down the picture.
    const glm::vec2 along{std::cos(angle), -std::sin(angle)};
    const glm::vec2 across{-along.y, along.x};
    const glm::vec2 centre{64, 64};
    const std::array<glm::vec2, 3> tip{centre + along * 62.0f, centre + along * 20.0f + across * 34.0f,
                                       centre + along * 20.0f - across * 34.0f};
    p.Polygon(tip, kOutline);
    p.Disc(centre, 44, kOutline);
    const std::array<glm::vec2, 3> inner{centre + along * 54.0f, centre + along * 22.0f + across * 27.0f,
                                         centre + along * 22.0f - across * 27.0f};
    p.Polygon(inner, color);
    p.Disc(centre, 38, color);
    if (mark) {
        // "Go here": a white exclamation mark; order badges carry their count as text instead.
        p.RoundedRect({58, 38}, {70, 74}, 5, kWhite);
        p.Disc({64, 86}, 7, kWhite);
    }
    return p.Result();
}

}  // namespace

std::string GuideEdgeSprite(int direction) {
    return "GuideEdge" + std::to_string(direction);
}

std::string OrderEdgeSprite(int direction) {
    return "OrderEdge" + std::to_string(direction);
}

void RegisterGuideSprites(SpriteLibrary& sprites) {
    // Painted once per process: every game (and every test's game) shows the same pictures.
    static const Bitmap arrow = PaintGroundArrow();
    static const std::array<Bitmap, kEdgeDirections> guideEdges = [] {
        std::array<Bitmap, kEdgeDirections> badges;
        for (int i = 0; i < kEdgeDirections; ++i) badges[i] = PaintEdgeBadge(i, kGuideColor, true);
        return badges;
    }();
    static const std::array<Bitmap, kEdgeDirections> orderEdges = [] {
        std::array<Bitmap, kEdgeDirections> badges;
        for (int i = 0; i < kEdgeDirections; ++i) badges[i] = PaintEdgeBadge(i, kOrderColor, false);
        return badges;
    }();
    sprites.Register("GuideArrow", arrow);
    for (int i = 0; i < kEdgeDirections; ++i) {
        sprites.Register(GuideEdgeSprite(i), guideEdges[i]);
        sprites.Register(OrderEdgeSprite(i), orderEdges[i]);
    }
}
