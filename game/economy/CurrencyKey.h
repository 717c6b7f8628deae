#pragma once
#include <string>

#include "game/data/CurrencyType.h"

// The preference key a currency's balance is kept under: its type's name followed by
// "Amount" ("MoneyAmount").
std::string CurrencyKey(CurrencyType currencyType);
