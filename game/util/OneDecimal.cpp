#include "game/util/OneDecimal.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace Extensions {

std::string OneDecimal(float value, const std::locale& locale) {
    // Written in the classic locale so no digit grouping creeps in; only the separator is the
    // locale's.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(1) << value;
    std::string text = out.str();
    const char separator = std::use_facet<std::numpunct<char>>(locale).decimal_point();
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

}  // namespace Extensions
