#pragma once
#include <charconv>
#include <concepts>

// std::from_chars for every number type we read. Some standard libraries (the browser build's)
// have it for integers only; the floating-point overloads here read a number exactly as
// std::from_chars does: no leading blanks or '+', no hexadecimal, the value left alone on an error.
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);

template <std::integral T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    return std::from_chars(first, last, value);
}
