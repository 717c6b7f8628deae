/*
 * Parses floating-point text by checking the start, cutting off any hexadecimal part, then running
 * strtof or strtod on a terminated copy and translating its end pointer and errno into a
 * from_chars_result.
 */
#include "engine/util/FromChars.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {
// Leading forms strtod reads but std::from_chars refuses.
bool RefusedStart(const char* first, const char* last) {
    // The empty check comes first so that *first is never read on an empty range.
    return first == last || *first == '+' || *first == ' ' || (*first >= '\t' && *first <= '\r');
}

// std::from_chars reads "0x1p3" as the 0 before the x; strtod would read it as hexadecimal.
const char* BeforeHexadecimal(const char* first, const char* last) {
    const char* digits = *first == '-' ? first + 1 : first;
    // For "-0x1p3" only "-0" is kept, so the result points at the x.
    const bool hex = last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    return hex ? digits + 1 : last;
}

template <class T, class Parse>
std::from_chars_result Read(const char* first, const char* last, T& value, Parse parse) {
    if (RefusedStart(first, last)) return {first, std::errc::invalid_argument};
    last = BeforeHexadecimal(first, last);
    const std::string text(first, last);  // strtod needs the end marked
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so a stale ERANGE would reject a
    // good number.
    errno = 0;
    const T parsed = parse(text.c_str(), &end);
    const auto used = end - text.c_str();
    if (used == 0) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {first + used, std::errc::result_out_of_range};
    value = parsed;
    // The count from the copy is applied to first, so ptr points into the caller's text.
    return {first + used, std::errc()};
}
}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return Read(first, last, value, [](const char* text, char** end) { return std::strtof(text, end); });
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Read(first, last, value, [](const char* text, char** end) { return std::strtod(text, end); });
}
