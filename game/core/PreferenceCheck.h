#pragma once
#include <optional>
#include <string>
#include <vector>

class PreferenceStore;

// The two game values in the preference store must make sense before the game reads them: the
// balance ("MoneyAmount") a float, finite and not negative (a NaN balance never again affords
// anything, and earning cannot mend it), and the delivery count ("ServeCount") an int of at least
// 0. Either may be absent. Each problem names the key and the value.
namespace PreferenceCheck {
struct KeyProblem {
    std::string key;
    std::string problem;
};
// Every key whose value cannot be used, in the order above.
std::vector<KeyProblem> Problems(const PreferenceStore& preferences);
// The first problem, or none.
std::optional<std::string> Problem(const PreferenceStore& preferences);
}  // namespace PreferenceCheck
