#include "game/ui/EdgeBadgeSpread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr glm::vec2 kScreen{540, 960};
constexpr float kMargin = 50;
constexpr float kSize = 100;

struct SpreadCase {
    const char* what;
    std::vector<glm::vec2> in;  // the badge with id i starts at in[i]
    std::vector<glm::vec2> out;
};

bool Overlap(glm::vec2 a, glm::vec2 b) {
    return std::abs(a.x - b.x) < kSize - 1e-3f && std::abs(a.y - b.y) < kSize - 1e-3f;
}

// Badges on the same edge move apart along it, about the middle of each pile and as little as
// the band of that edge allows;
// the side edges own the corners, so top and bottom badges stop a badge short of them.
TEST(EdgeBadgeSpreadTest, BadgesOnAnEdgeMoveApartWithinItsBand) {
    const SpreadCase cases[] = {
        {"far enough apart: unchanged",
         {{490, 200}, {490, 600}, {50, 400}},
         {{490, 200}, {490, 600}, {50, 400}}},
        {"a pile on the right edge spreads about its middle",
         {{490, 490}, {490, 480}, {490, 500}},
         {{490, 490}, {490, 390}, {490, 590}}},
        {"two piles that meet spread as one",
         {{490, 300}, {490, 300}, {490, 500}, {490, 500}},
         {{490, 250}, {490, 350}, {490, 450}, {490, 550}}},
        {"equal places keep the order of their ids", {{50, 300}, {50, 300}}, {{50, 250}, {50, 350}}},
        {"near the top corner the pile is pulled back down",
         {{490, 900}, {490, 905}},
         {{490, 810}, {490, 910}}},
        {"a corner goes to the side edge; the top one steps clear of it",
         {{490, 910}, {480, 910}, {300, 910}},
         {{490, 910}, {390, 910}, {290, 910}}},
        {"bottom edge, both ends of the band",
         {{60, 50}, {100, 50}, {480, 50}},
         {{150, 50}, {250, 50}, {390, 50}}},
        {"opposite edges leave each other be", {{50, 480}, {490, 480}}, {{50, 480}, {490, 480}}},
        {"a hair off the edge's line lands on it",
         {{489.99f, 300}, {490.01f, 320}},
         {{490, 260}, {490, 360}}},
    };
    for (const SpreadCase& c : cases) {
        std::vector<EdgeBadge> badges;
        badges.reserve(c.in.size());
        for (size_t i = 0; i < c.in.size(); ++i) badges.push_back({c.in[i], static_cast<int>(i)});
        SpreadEdgeBadges(badges, kScreen, kMargin, kSize);
        ASSERT_EQ(badges.size(), c.out.size()) << c.what;
        for (const EdgeBadge& badge : badges) {
            const glm::vec2 expected = c.out[static_cast<size_t>(badge.id)];
            EXPECT_NEAR(badge.position.x, expected.x, 1e-3f) << c.what << ", badge " << badge.id;
            EXPECT_NEAR(badge.position.y, expected.y, 1e-3f) << c.what << ", badge " << badge.id;
        }
        for (size_t i = 0; i < badges.size(); ++i)
            for (size_t j = i + 1; j < badges.size(); ++j)
                EXPECT_FALSE(Overlap(badges[i].position, badges[j].position))
                    << c.what << ": badges " << badges[i].id << " and " << badges[j].id;
    }
}

// More badges than an edge holds share it evenly from end to end.
TEST(EdgeBadgeSpreadTest, AnOverfullEdgeSharesItsBandEvenly) {
    std::vector<EdgeBadge> badges;
    badges.reserve(10);
    for (int i = 0; i < 10; ++i) badges.push_back({{50, 480}, i});
    SpreadEdgeBadges(badges, kScreen, kMargin, kSize);
    for (const EdgeBadge& badge : badges) {
        EXPECT_FLOAT_EQ(badge.position.x, 50);
        EXPECT_NEAR(badge.position.y, 50 + badge.id * (860.0f / 9.0f), 1e-3f) << badge.id;
    }
}

}  // namespace
