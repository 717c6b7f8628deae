#include "game/core/PreferenceCheck.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "engine/platform/PreferenceStore.h"
#include "game/economy/CurrencyKey.h"
#include "game/player/PlayerPizzaController.h"

namespace {

std::string Shown(const PreferenceStore::Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return "the int " + std::to_string(*i);
    if (const auto* s = std::get_if<std::string>(&value)) return "the string \"" + s->substr(0, 60) + "\"";
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, std::get<float>(value)).ptr;
    return std::string(digits, end);
}

}  // namespace

namespace PreferenceCheck {

std::optional<std::string> Problem(const PreferenceStore& preferences) {
    const std::string balanceKey = CurrencyKey(CurrencyType::Money);
    if (const auto balance = preferences.Get(balanceKey)) {
        const auto* amount = std::get_if<float>(&*balance);
        if (!amount || !std::isfinite(*amount) || *amount < 0.0f)
            return "\"" + balanceKey + "\": a finite balance of at least 0, found " + Shown(*balance);
    }
    const std::string countKey(PlayerPizzaController::ServeCountKey);
    if (const auto count = preferences.Get(countKey)) {
        const auto* served = std::get_if<std::int32_t>(&*count);
        if (!served || *served < 0)
            return "\"" + countKey + "\": a count of at least 0, found " + Shown(*count);
    }
    return std::nullopt;
}

}  // namespace PreferenceCheck
