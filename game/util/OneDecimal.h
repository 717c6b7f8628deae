#pragma once
#include <locale>
#include <string>

namespace Extensions {

// A number with exactly one decimal digit and no digit grouping (12 is "12.0", 6.55 is "6.5" or
// "6.6" as the float falls), with the decimal separator of the locale: the program's global locale
// unless another is given. The motorcycles' speed and heat capacity are shown this way.
std::string OneDecimal(float value, const std::locale& locale = std::locale());

}  // namespace Extensions
