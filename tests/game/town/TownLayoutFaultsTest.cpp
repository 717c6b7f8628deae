#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <sstream>

#include "game/town/TownLayoutReader.h"

namespace {

const TownLayout& ShippedLayout() {
    static const TownLayout layout = [] {
        const std::string file = std::string(PIZZA_RIDER_CONTENT_DIR) + "/town.json";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        TownLayoutRead read = ReadTownLayout(text.str(), file);
        if (!read.faults.empty()) throw std::runtime_error(read.faults.front().message);
        return std::move(read.layout);
    }();
    return layout;
}

// Whether a footprint of `halfSize` (x, z) centred on `point` reaches into the box's strip.
bool Overlaps(const TownBox& box, glm::vec3 point, glm::vec2 halfSize) {
    const glm::vec3 offset = glm::abs(point - box.center);
    return offset.x < box.size.x * 0.5f + halfSize.x && offset.z < box.size.z * 0.5f + halfSize.y;
}

bool Overlaps(const TownBox& a, const TownBox& b) {
    return Overlaps(a, b.center, glm::vec2(b.size.x, b.size.z) * 0.5f);
}

}  // namespace

// Guests eat on the grass: no picnic table or seat stands on a road.
TEST(TownLayoutFaultsTest, PicnicTablesAndSeatsStandOffTheRoads) {
    const TownLayout& town = ShippedLayout();
    // Half a table's footprint (its benches reach out beside it).
    constexpr glm::vec2 kTableHalf{1.2f, 1.6f};
    for (const TownBox& road : town.roads) {
        for (const TownProp& prop : town.props) {
            if (prop.look != "PicnicTable") continue;
            EXPECT_FALSE(Overlaps(road, prop.position, kTableHalf))
                << "table at " << prop.position.x << ", " << prop.position.z;
        }
        for (const TownSeat& seat : town.picnicCaravan.seats)
            EXPECT_FALSE(Overlaps(road, seat.position, {1.2f, 0.3f}))
                << "seat at " << seat.position.x << ", " << seat.position.z;
    }
}

// Where one road meets another the pavement leaves the mouth open instead of running across it.
TEST(TownLayoutFaultsTest, NoPavementRunsAcrossARoad) {
    const TownLayout& town = ShippedLayout();
    for (const TownBox& pavement : town.pavements)
        for (const TownBox& road : town.roads)
            EXPECT_FALSE(Overlaps(pavement, road))
                << "pavement at " << pavement.center.x << ", " << pavement.center.z << " crosses the road at "
                << road.center.x << ", " << road.center.z;
}

// Past the fence the view shows land, not sky: a field under the whole view and hills and trees
// beyond every side of the town, none of them in anyone's way.
TEST(TownLayoutFaultsTest, LandStretchesBeyondEverySideOfTheTown) {
    const TownLayout& town = ShippedLayout();
    const glm::vec3 edge = town.ground.size * 0.5f;
    const auto field = std::ranges::find(town.props, std::string("Countryside"), &TownProp::look);
    ASSERT_NE(field, town.props.end());
    EXPECT_FALSE(field->solid);
    struct Side {
        const char* name;
        glm::vec2 outward;
    };
    for (const Side side :
         {Side{"north", {0, -1}}, Side{"south", {0, 1}}, Side{"west", {1, 0}}, Side{"east", {-1, 0}}}) {
        int hills = 0;
        int trees = 0;
        for (const TownProp& prop : town.props) {
            const float beyond = glm::dot(glm::vec2(prop.position.x, prop.position.z), side.outward) -
                                 glm::dot(glm::vec2(edge.x, edge.z), glm::abs(side.outward));
            if (beyond <= 0.0f) continue;
            EXPECT_FALSE(prop.solid) << side.name << ": " << prop.look;
            hills += prop.look == "Hill";
            trees += prop.look == "Tree" || prop.look == "PineTree";
        }
        EXPECT_GE(hills, 3) << side.name;
        EXPECT_GE(trees, 5) << side.name;
    }
}
