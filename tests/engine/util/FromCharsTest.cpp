/*
 * Runs FromChars over one table of texts for both float and double, comparing the error, the
 * number of characters read and the value left behind, then checks that reading respects the end
 * pointer it is given.
 */
#include "engine/util/FromChars.h"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>
#include <system_error>

namespace {

struct Case {
    std::string_view text;
    // A value-initialised std::errc means success.
    std::errc error;
    std::size_t used;  // characters read
    double value;      // what lands in the number; 99 marks "left alone"
};

// The cases where a strtod-based reader would differ from std::from_chars come first.
constexpr Case kCases[] = {
    {" 1.5", std::errc::invalid_argument, 0, 99},
    {"+1.5", std::errc::invalid_argument, 0, 99},
    {"0x10", std::errc(), 1, 0},  // the 0 alone: no hexadecimal
    {"-0x1p3", std::errc(), 2, -0.0},
    {"", std::errc::invalid_argument, 0, 99},
    {"abc", std::errc::invalid_argument, 0, 99},
    {"1e999", std::errc::result_out_of_range, 5, 99},
    {"12", std::errc(), 2, 12},
    {"-0.25", std::errc(), 5, -0.25},
    {"1e-3", std::errc(), 4, 0.001},
    {".5", std::errc(), 2, 0.5},
    {"2.5kg", std::errc(), 3, 2.5},
    {"inf", std::errc(), 3, std::numeric_limits<double>::infinity()},
};

template <class T>
void ExpectEveryCase() {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // Starts at the table's marker, so a failed read that still writes to the number shows up
        // as a mismatch.
        T value = 99;
        const auto [ptr, ec] = FromChars(c.text.data(), c.text.data() + c.text.size(), value);
        EXPECT_EQ(ec, c.error);
        EXPECT_EQ(static_cast<std::size_t>(ptr - c.text.data()), c.used);
        // The expected double is narrowed to T, so 0.001 is compared as the nearest float in the
        // float run.
        EXPECT_EQ(value, static_cast<T>(c.value));
    }
}

TEST(FromCharsTest, ReadsFloatsAndDoublesAsTheStandardDoes) {
    ExpectEveryCase<float>();
    ExpectEveryCase<double>();
}

TEST(FromCharsTest, StopsAtTheEndItIsGivenForBothKinds) {
    const std::string_view text = "3.75";
    float part = 0;
    // The range ends before the 5, so only "3.7" may be read.
    EXPECT_EQ(FromChars(text.data(), text.data() + 3, part).ptr, text.data() + 3);
    EXPECT_EQ(part, 3.7f);
    int whole = 0;
    // The whole text is offered, but an integer stops at the point after one character.
    EXPECT_EQ(FromChars(text.data(), text.data() + text.size(), whole).ptr, text.data() + 1);
    EXPECT_EQ(whole, 3);
}

}  // namespace
