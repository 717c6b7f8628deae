#include "game/economy/EconomyManager.h"

void EconomyManager::Initialize() {
    CurrencyAmounts.try_emplace(CurrencyType::Money, 0.0f);
}

void EconomyManager::EarnCurrency(CurrencyType currencyType, float amount) {
    CurrencyAmounts[currencyType] += amount;
}
