#pragma once
#include <string>

namespace Extensions::Humanizer {

// The short money form of every price tag and the balance: from 900 upward each step shows
// the next unit ("K", "M", "B", "T", "aa".."az", "ba".."bz") with one truncated decimal, so
// 1250 is "1.2K" and 900 is "0.9K"; whole numbers print without decimals, others with one
// rounded decimal (12.34 is "12.3"). Negative amounts print as they are. The decimal separator
// is always '.'. Non-finite amounts print as "inf", "-inf" or "nan".
std::string Humanize(float value);

}  // namespace Extensions::Humanizer
