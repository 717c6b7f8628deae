/*
 * Holds the preference writer to the text that nlohmann::json gives for the same values.
 * LibraryText builds the expected document and Written runs PreferenceText::Write. The escaping
 * and float tests compare the two texts byte for byte, while the mixed store is compared as parsed
 * documents and then float by float.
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

// What the store wrote with the JSON library before it had a writer of its own; files written
// either way must read the same.
std::string LibraryText(const PreferenceText::Values& values) {
    // All three sections exist from the start, so a store without floats still has an empty
    // "floats" object in its text.
    Json root = {{"floats", Json::object()}, {"ints", Json::object()}, {"strings", Json::object()}};
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) root["ints"][key] = *i;
        if (const auto* s = std::get_if<std::string>(&value)) root["strings"][key] = *s;
        if (const auto* f = std::get_if<float>(&value)) {
            // JSON has no number for NaN or the infinities, so they go in as strings; left as
            // numbers, the library would dump them as null.
            if (std::isnan(*f))
                root["floats"][key] = "nan";
            else if (std::isinf(*f))
                root["floats"][key] = *f > 0 ? "inf" : "-inf";
            else
                root["floats"][key] = static_cast<double>(*f);
        }
    }
    // The replace handler turns malformed UTF-8 into U+FFFD; with the default one, dump would
    // throw on the broken texts below.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string Written(const PreferenceText::Values& values) {
    // Starting from a filled string shows that Write replaces the text: if it appended, every
    // comparison would fail.
    std::string text = "left over from an earlier write";
    PreferenceText::Write(values, text);
    return text;
}
}  // namespace

TEST(PreferenceTextTest, StringsAndKeysAreEscapedAsTheJsonLibraryEscapesThem) {
    // The text with a nul is given its length of 12, since a plain literal would end at the nul.
    const std::string texts[] = {
        "",
        "plain",
        "quote \" backslash \\ slash /",
        "\b\f\n\r\t\x01\x1f\x7f",
        std::string("nul \0 inside", 12),
        "Grüße, ピザ, 🍕",
        "\xff lone bytes \x80 \xc0\xaf overlong",
        "\xe0\x41 broken at the second byte, \xe1\x80\x41 at the third",
        "\xed\xa0\x80 a surrogate, \xf4\x90\x80\x80 past U+10FFFF",
        "cut at the end \xf0\x9f\x8d",
    };
    PreferenceText::Values values;
    for (const std::string& text : texts) {
        values[text] = text;
        EXPECT_EQ(Written(values), LibraryText(values)) << text;
        values.clear();
    }
    // With all texts as keys of one store, the order of the members and the commas between them
    // are compared too.
    for (const std::string& text : texts) values[text] = std::int32_t{1};
    EXPECT_EQ(Written(values), LibraryText(values));
}

TEST(PreferenceTextTest, FloatsAreLaidOutAsTheJsonLibraryLaysThemOut) {
    // Floats are widened to double before they are laid out, so 0.1f appears as
    // 0.10000000149011612, and 16777217.0f is already 16777216 as a float.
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
        const PreferenceText::Values one = {{"MoneyAmount", value}};
        EXPECT_EQ(Written(one), LibraryText(one)) << value;
    }
}

// Random bit patterns stand for every float the game could store: each reads back bit for bit,
// and a whole mixed store reads as the same document the library would have written.
TEST(PreferenceTextTest, AMixedStoreReadsBackAsTheLibrarysTextDoes) {
    std::mt19937 random(20261223);
    PreferenceText::Values values;
    for (int i = 0; i < 2000; ++i) {
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // A NaN would be written as a string, which get<double>() below refuses.
        if (std::isnan(value)) value = 1.5f;
        values["f" + std::to_string(i)] = value;
        values["i" + std::to_string(i)] = static_cast<std::int32_t>(random());
        // Lengths run from 1 to 5, and a repeated byte of 0x80 or above is never valid UTF-8, so
        // replacement is exercised here as well.
        values["s" + std::to_string(i)] = std::string(1 + i % 5, static_cast<char>(random()));
    }
    const std::string text = Written(values);
    EXPECT_EQ(Json::parse(text), Json::parse(LibraryText(values)));
    const Json floats = Json::parse(text)["floats"];
    for (const auto& [key, value] : values)
        if (const auto* f = std::get_if<float>(&value)) {
            // Comparing bits tells -0.0f from 0.0f, which == would not.
            const float back = static_cast<float>(floats.at(key).get<double>());
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(*f)) << key;
        }
}
