#pragma once
#include <string>
#include <string_view>

// Code points of UTF-8 text; malformed bytes become U+FFFD so bad text still shows.
std::u32string DecodeUtf8(std::string_view text);
