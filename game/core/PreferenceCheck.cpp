/*
 * Reads two preference keys and turns each unusable value into a problem text. A key is first
 * looked up, then its type is tested, then its range; an absent key passes. Problem is the first
 * entry of Problems, so the two cannot disagree.
 */
#include "game/core/PreferenceCheck.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "engine/platform/PreferenceStore.h"
#include "game/economy/CurrencyKey.h"
#include "game/player/PlayerPizzaController.h"

namespace {

// A value of the expected type shows as itself, one of another type says which it is.
template <class Expected>
std::string Shown(const PreferenceStore::Value& value) {
    // With float expected, -2.5 shows as "-2.5" but an int 250 as "the int 250", so the reader
    // sees that the type is what failed.
    std::string text;
    if (const auto* i = std::get_if<std::int32_t>(&value)) text = std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        char digits[32];
        // to_chars writes no terminating zero; its end pointer gives the length.
        text.assign(digits, std::to_chars(digits, digits + sizeof digits, *f).ptr);
    }
    if (const auto* s = std::get_if<std::string>(&value)) return "the string \"" + s->substr(0, 60) + "\"";
    if (std::holds_alternative<Expected>(value)) return text;
    return (std::holds_alternative<float>(value) ? "the float " : "the int ") + text;
}

}  // namespace

namespace PreferenceCheck {

std::vector<KeyProblem> Problems(const PreferenceStore& preferences) {
    std::vector<KeyProblem> problems;
    const std::string balanceKey = CurrencyKey(CurrencyType::Money);
    if (const auto balance = preferences.Get(balanceKey)) {
        const auto* amount = std::get_if<float>(&*balance);
        // isfinite is needed beside the sign test, since NaN < 0 is false and would pass. The null
        // test comes first because it guards both dereferences.
        if (!amount || !std::isfinite(*amount) || *amount < 0.0f)
            problems.push_back({balanceKey, "\"" + balanceKey + "\": a finite balance of at least 0, found " +
                                                Shown<float>(*balance)});
    }
    const std::string countKey(PlayerPizzaController::ServeCountKey);
    if (const auto count = preferences.Get(countKey)) {
        const auto* served = std::get_if<std::int32_t>(&*count);
        if (!served || *served < 0)
            problems.push_back({countKey, "\"" + countKey + "\": a count of at least 0, found " +
                                              Shown<std::int32_t>(*count)});
    }
    return problems;
}

std::optional<std::string> Problem(const PreferenceStore& preferences) {
    std::vector<KeyProblem> problems = Problems(preferences);
    if (problems.empty()) return std::nullopt;
    return std::move(problems.front().problem);
}

}  // namespace PreferenceCheck
