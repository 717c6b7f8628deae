/*
 * Checks that OneDecimal rounds to one digit after the separator, taking the separator from the
 * locale it is given.
 */
#include "game/util/OneDecimal.h"

#include <gtest/gtest.h>

namespace {

using Extensions::OneDecimal;

// A locale that writes "1.234,5".
class CommaDecimal : public std::numpunct<char> {
  protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 asks for groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

TEST(OneDecimal, WritesExactlyOneDecimalDigit) {
    // Rounding can carry into the whole part, as 2.96 to "3.0", and a trailing zero is kept.
    const std::pair<float, const char*> cases[] = {
        {5.0f, "5.0"},  {6.5f, "6.5"},  {40.0f, "40.0"},     {12.34f, "12.3"},
        {0.04f, "0.0"}, {2.96f, "3.0"}, {1234.5f, "1234.5"}, {-1.26f, "-1.3"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(OneDecimal(value, std::locale::classic()), text) << value;
}

TEST(OneDecimal, TakesTheLocalesSeparatorButNoGrouping) {
    // The locale owns and deletes its facets.
    const std::locale comma(std::locale::classic(), new CommaDecimal);
    EXPECT_EQ(OneDecimal(6.5f, comma), "6,5");
    // This locale would group the digits as "1.234,5" in ordinary stream output, so the missing
    // dot shows that grouping is left out.
    EXPECT_EQ(OneDecimal(1234.5f, comma), "1234,5");
}

}  // namespace
