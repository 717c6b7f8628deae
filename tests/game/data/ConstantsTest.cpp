/*
 * Pins the exact wording and order of the customer and player lines, including which kind of
 * apostrophe each set uses.
 */
#include <gtest/gtest.h>

#include "game/data/Constants.h"

namespace {

TEST(ConstantsTest, CustomerResponsesUseTypographicApostrophes) {
    using namespace Constants::Game::CustomerResponses;
    ASSERT_EQ(all.size(), 5u);
    // The three escaped bytes are the UTF-8 form of U+2019. A hex escape swallows any hex digits
    // after it, which the letters following here are not.
    EXPECT_EQ(all[0], "I\xE2\x80\x99ll pay in cash.");
    EXPECT_EQ(all[1], "Here\xE2\x80\x99s... (money), keep the change!");
    EXPECT_EQ(all[2], "That\xE2\x80\x99s it for today.");
    EXPECT_EQ(all[3], "That\xE2\x80\x99s all, thanks.");
    EXPECT_EQ(all[4], "Thank you. Have a good day!");
}

TEST(ConstantsTest, PlayerResponsesUsePlainApostrophes) {
    using namespace Constants::Game::PlayerResponses;
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], "I think I have to slow down.");
    EXPECT_EQ(all[1], "What! What's happening?!");
    EXPECT_EQ(all[2], "Oh again!");
    EXPECT_EQ(all[3], "I need to upgrade my motorcycle.");
    EXPECT_EQ(all[4], "Ouch, ouch I'm on fire!");
}

}  // namespace
