/*
 * Builds the key from the type's JSON name, so renaming a type there leaves its saved balance
 * under the old key.
 */
#include "game/economy/CurrencyKey.h"

std::string CurrencyKey(CurrencyType currencyType) {
    const auto& names = JsonEnumNames<CurrencyType>::names;
    // A value outside the enum's names makes at() throw instead of giving a wrong key.
    return std::string(names.at(static_cast<std::size_t>(currencyType))) + "Amount";
}
