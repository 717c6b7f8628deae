#include "engine/platform/PreferenceText.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The first byte after a UTF-8 lead byte has a narrower range for some leads (no overlong
// forms, no surrogates, nothing above U+10FFFF); the others are 0x80..0xBF.
struct Lead {
    int continuations = -1;  // -1: not a lead byte
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
};

Lead LeadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return {1};
    if (byte == 0xE0) return {2, 0xA0, 0xBF};
    if (byte == 0xED) return {2, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {2};
    if (byte == 0xF0) return {3, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {3};
    if (byte == 0xF4) return {3, 0x80, 0x8F};
    return {};
}

// How many bytes from `at` form one well-formed multi-byte character, or 0 when they do not;
// then `checked` is how many bytes came before the one that broke it (or the end), which is
// looked at again as the start of the next character, as the JSON library does.
std::size_t MultiByteLength(std::string_view text, std::size_t at, std::size_t& checked) {
    const Lead lead = LeadOf(static_cast<unsigned char>(text[at]));
    checked = 1;
    if (lead.continuations < 0) return 0;
    for (int i = 1; i <= lead.continuations; ++i, ++checked) {
        if (at + checked >= text.size()) return 0;
        const auto byte = static_cast<unsigned char>(text[at + checked]);
        const unsigned char low = i == 1 ? lead.secondLow : 0x80;
        const unsigned char high = i == 1 ? lead.secondHigh : 0xBF;
        if (byte < low || byte > high) return 0;
    }
    return checked;
}

void AppendEscaped(unsigned char byte, std::string& text) {
    switch (byte) {
        case '"':
            text += "\\\"";
            return;
        case '\\':
            text += "\\\\";
            return;
        case '\b':
            text += "\\b";
            return;
        case '\f':
            text += "\\f";
            return;
        case '\n':
            text += "\\n";
            return;
        case '\r':
            text += "\\r";
            return;
        case '\t':
            text += "\\t";
            return;
        default:
            break;
    }
    if (byte >= 0x20) {
        text += static_cast<char>(byte);
        return;
    }
    constexpr char kHex[] = "0123456789abcdef";
    text += "\\u00";
    text += kHex[byte >> 4];
    text += kHex[byte & 0xF];
}

void AppendString(std::string_view value, std::string& text) {
    text += '"';
    for (std::size_t at = 0; at < value.size();) {
        const auto byte = static_cast<unsigned char>(value[at]);
        if (byte < 0x80) {
            AppendEscaped(byte, text);
            ++at;
            continue;
        }
        std::size_t checked = 0;
        const std::size_t length = MultiByteLength(value, at, checked);
        if (length > 0) {
            text.append(value.substr(at, length));
            at += length;
        } else {
            // A broken sequence is dropped up to the byte that broke it, which starts afresh.
            text += kReplacement;
            at += checked;
        }
    }
    text += '"';
}

void AppendInt(std::int32_t value, std::string& text) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// Laid out as the JSON library lays out a double: "12.5", "3.0", "0.0001", "1e-05",
// "1.5e+20"; fixed from 10^-5 up to below 10^15, exponents with a sign and two digits or more.
void AppendDouble(double value, std::string& text) {
    if (std::signbit(value)) text += '-';
    value = std::abs(value);
    if (value == 0.0) {
        text += "0.0";
        return;
    }
    char scientific[32];
    const auto end =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific).ptr;
    const std::string_view written(scientific, static_cast<std::size_t>(end - scientific));
    const std::size_t e = written.find('e');
    char digits[24];
    int count = 0;
    for (const char c : written.substr(0, e))
        if (c != '.') digits[count++] = c;
    int exponent = 0;
    const std::string_view exponentText = written.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    const std::string_view shown(digits, static_cast<std::size_t>(count));
    const int point = exponent + 1;  // where the decimal point falls within the digits
    constexpr int kLongestFixed = 15;
    if (count <= point && point <= kLongestFixed) {
        text.append(shown).append(static_cast<std::size_t>(point - count), '0').append(".0");
    } else if (0 < point && point <= kLongestFixed) {
        text.append(shown.substr(0, static_cast<std::size_t>(point)))
            .append(".")
            .append(shown.substr(static_cast<std::size_t>(point)));
    } else if (-4 < point && point <= 0) {
        text.append("0.").append(static_cast<std::size_t>(-point), '0').append(shown);
    } else {
        text += shown[0];
        if (count > 1) text.append(".").append(shown.substr(1));
        text += 'e';
        text += exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) text += '0';
        AppendInt(magnitude, text);
    }
}

void AppendFloat(float value, std::string& text) {
    if (std::isnan(value))
        AppendString("nan", text);
    else if (std::isinf(value))
        AppendString(value > 0 ? "inf" : "-inf", text);
    else
        AppendDouble(static_cast<double>(value), text);
}

// One section: "{}" when empty, otherwise one "key": value line each.
template <class T, class AppendValue>
void AppendSection(std::string_view name, const PreferenceText::Values& values, std::string& text,
                   AppendValue appendValue) {
    text += "  ";
    AppendString(name, text);
    text += ": {";
    bool first = true;
    for (const auto& [key, value] : values) {
        const T* held = std::get_if<T>(&value);
        if (!held) continue;
        text += first ? "\n    " : ",\n    ";
        first = false;
        AppendString(key, text);
        text += ": ";
        appendValue(*held, text);
    }
    text += first ? "}" : "\n  }";
}
}  // namespace

namespace PreferenceText {

void Write(const Values& values, std::string& text) {
    text.clear();
    text += "{\n";
    AppendSection<float>("floats", values, text, AppendFloat);
    text += ",\n";
    AppendSection<std::int32_t>("ints", values, text, AppendInt);
    text += ",\n";
    AppendSection<std::string>("strings", values, text,
                               [](const std::string& value, std::string& out) { AppendString(value, out); });
    text += "\n}\n";
}

}  // namespace PreferenceText
