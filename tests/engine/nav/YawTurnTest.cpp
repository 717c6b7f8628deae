#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/nav/YawTurn.h"

struct YawTurnCase {
    float current, target, maxStep, expected;
};

class YawTurnTest : public testing::TestWithParam<YawTurnCase> {};

TEST_P(YawTurnTest, TurnsTheShorterWayByAtMostTheStep) {
    const YawTurnCase c = GetParam();
    EXPECT_NEAR(TurnYawToward(c.current, c.target, c.maxStep), c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, YawTurnTest,
                         testing::Values(YawTurnCase{0, 90, 10, 10},        // limited by the step
                                         YawTurnCase{0, 5, 10, 5},          // reaches the target
                                         YawTurnCase{0, -90, 10, -10},      // the other way
                                         YawTurnCase{170, -170, 5, 175},    // across 180, not back over 0
                                         YawTurnCase{-170, 170, 30, -190},  // and the other way across
                                         YawTurnCase{350, 10, 30, 370},     // across 0 from above
                                         YawTurnCase{0, 720, 10, 0}));      // a full turn is no turn

// The shorter way is worked out without a remainder for the differences yaws from directions
// have: the turn must be the remainder's to the bit, ties at half a turn included.
TEST(YawTurnTest, TurnsAsTheRemainderWould) {
    const float steps[] = {0.0f, 0.5f, 45.0f, 360.0f};
    const float yaws[] = {-180.0f, -179.99f, -90.0f, -0.001f, 0.0f,  0.001f,
                          90.0f,   179.99f,  180.0f, 359.9f,  539.0f};
    for (const float step : steps)
        for (const float current : yaws)
            for (const float target : yaws) {
                const float delta = std::remainder(target - current, 360.0f);
                EXPECT_EQ(TurnYawToward(current, target, step), current + std::clamp(delta, -step, step))
                    << current << " -> " << target << " by " << step;
            }
}
