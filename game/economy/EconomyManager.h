#pragma once
#include <map>

#include "engine/scene/Component.h"
#include "game/data/CurrencyType.h"

// The currency ledger. Start-up and the level's money limit use the operations below; the
// ledger's owner adds the balance's persistence, the display and the spend pair.
class EconomyManager : public Component {
  public:
    // Fourth in the start order: loads the balances.
    void Initialize();
    void EarnCurrency(CurrencyType currencyType, float amount);

    std::map<CurrencyType, float> CurrencyAmounts;
};
