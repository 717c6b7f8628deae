#pragma once
#include <optional>
#include <string>

class PreferenceStore;

// The two game values in the preference store must make sense before the game reads them: the
// balance ("MoneyAmount") a float, finite and not negative (a NaN balance never again affords
// anything, and earning cannot mend it), and the delivery count ("ServeCount") an int of at least
// 0. Either may be absent. Gives the first problem, naming the key and the value, or none.
namespace PreferenceCheck {
std::optional<std::string> Problem(const PreferenceStore& preferences);
}
