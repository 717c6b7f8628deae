/*
 * Checks the text that preferences are saved as, without touching a file. The first test compares
 * it character for character; the others parse it with nlohmann::json, so a reader independent of
 * the writer judges whether it is valid JSON. Floats are compared by their bits, because == would
 * let -0.0 pass for 0.0. Values that JSON cannot express, such as infinities and bytes that are
 * not UTF-8, have fixed replacements, which are checked here too.
 */
#include "engine/platform/PreferenceText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

namespace {
using Json = nlohmann::json;
}  // namespace

// The layout files written by earlier versions of the game have: readers that compare text
// (and people) keep finding what they found.
TEST(PreferenceTextTest, TheLayoutIsTheOneEarlierFilesHave) {
    // The types are mixed and the keys unsorted here; the text groups them by type and sorts them
    // within each section. 0.1f appears as 0.10000000149011612 because the digits are those of the
    // float widened to double.
    const PreferenceText::Values values = {
        {"MoneyAmount", 1234.5f},
        {"Speed", 0.1f},
        {"Far", std::numeric_limits<float>::infinity()},
        {"Tiny", 1e-7f},
        {"ServeCount", std::int32_t{42}},
        {"Low", std::int32_t{-7}},
        {"Name", std::string("Ves\"pa\n\x01 \xff")},
    };
    EXPECT_EQ(PreferenceText::Write(values),
              "{\n"
              "  \"floats\": {\n"
              "    \"Far\": \"inf\",\n"
              "    \"MoneyAmount\": 1234.5,\n"
              "    \"Speed\": 0.10000000149011612,\n"
              "    \"Tiny\": 1.0000000116860974e-07\n"
              "  },\n"
              "  \"ints\": {\n"
              "    \"Low\": -7,\n"
              "    \"ServeCount\": 42\n"
              "  },\n"
              "  \"strings\": {\n"
              "    \"Name\": \"Ves\\\"pa\\n\\u0001 \xEF\xBF\xBD\"\n"
              "  }\n"
              "}\n");
    // An empty store still writes all three sections.
    EXPECT_EQ(PreferenceText::Write({}), "{\n  \"floats\": {},\n  \"ints\": {},\n  \"strings\": {}\n}\n");
}

// Every string is written as valid JSON; one that is UTF-8 reads back as it was, the bytes of
// one that is not read back as U+FFFD.
TEST(PreferenceTextTest, StringsReadBackOrHaveTheirBrokenBytesReplaced) {
    struct Case {
        std::string written;
        std::string readBack;
    };
    // The explicit length 12 keeps the NUL inside the string. In the last case three bytes of a
    // four-byte character are left, and together they become one U+FFFD, not three.
    const Case cases[] = {
        {"", ""},
        {"quote \" backslash \\ slash /", "quote \" backslash \\ slash /"},
        {"\b\f\n\r\t\x01\x1f\x7f", "\b\f\n\r\t\x01\x1f\x7f"},
        {std::string("nul \0 inside", 12), std::string("nul \0 inside", 12)},
        {"Grüße, ピザ, 🍕", "Grüße, ピザ, 🍕"},
        {"\xff lone", "\xEF\xBF\xBD lone"},
        {"cut at the end \xf0\x9f\x8d", "cut at the end \xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        // The same string serves as key and as value, since both need escaping. The entry is
        // fetched with begin(), because a key whose bytes were replaced could not be looked up by
        // its original spelling.
        const Json read = Json::parse(PreferenceText::Write({{c.written, c.written}}));
        EXPECT_EQ(read.at("strings").begin().value(), c.readBack) << c.written;
        EXPECT_EQ(read.at("strings").begin().key(), c.readBack) << c.written;
    }
}

TEST(PreferenceTextTest, FloatsReadBackBitForBit) {
    // Some literals are not exact floats: 16777217 is stored as 16777216 and 123456789 as
    // 123456792. The test compares with the stored value.
    const float values[] = {0.0f,
                            -0.0f,
                            12.5f,
                            3.0f,
                            0.1f,
                            0.0001f,
                            0.00001f,
                            1e15f,
                            1e16f,
                            123456789.0f,
                            16777217.0f,
                            -2.5e-7f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (const float value : values) {
        const Json read =
            Json::parse(PreferenceText::Write({{"MoneyAmount", value}})).at("floats").at("MoneyAmount");
        // JSON has no number for these, so they come back as strings and are compared as such.
        if (std::isnan(value)) {
            EXPECT_EQ(read, "nan");
        } else if (std::isinf(value)) {
            EXPECT_EQ(read, value > 0 ? "inf" : "-inf");
        } else {
            // Every float is exactly a double, so reading a double and narrowing it loses nothing
            // if the digits were right.
            const float back = static_cast<float>(read.get<double>());
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << value;
        }
    }
}

// Random bit patterns stand for every float the game could store: in a whole mixed store each
// reads back bit for bit.
TEST(PreferenceTextTest, AMixedStoreReadsBackBitForBit) {
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random(20261223);
    PreferenceText::Values values;
    for (int i = 0; i < 2000; ++i) {
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // About one pattern in 256 is an infinity or a NaN. A NaN would be written as a string,
        // which get<double> below rejects, so a plain number takes its place.
        if (std::isnan(value)) value = 1.5f;
        values["f" + std::to_string(i)] = value;
        values["i" + std::to_string(i)] = static_cast<std::int32_t>(random());
        // One to five copies of one random byte. Bytes from 0x80 up are not valid UTF-8 like this
        // and would be replaced, so strings are only counted below, not compared.
        values["s" + std::to_string(i)] = std::string(1 + i % 5, static_cast<char>(random()));
    }
    const Json read = Json::parse(PreferenceText::Write(values));
    const Json floats = read["floats"];
    // The key prefixes keep the three kinds apart, so 3 * 2000 entries must arrive, none lost or
    // merged.
    EXPECT_EQ(read["ints"].size() + read["strings"].size() + floats.size(), values.size());
    for (const auto& [key, value] : values)
        if (const auto* f = std::get_if<float>(&value)) {
            const float back = static_cast<float>(floats.at(key).get<double>());
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(*f)) << key;
        }
}
