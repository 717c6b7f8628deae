#pragma once
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/Currency.h"
#include "game/data/CurrencyType.h"

class EconomyUI;

// The currency ledger. Every change is written to the preference store at once and handed to
// the balance display, which rolls the label from the old to the new amount. Spending is
// always CheckForCurrency then ForegoCurrency with the same price. Asking about a currency
// that is not in `currencies` is a programming error and throws.
class EconomyManager : public Component {
  public:
    // Fourth in the start order: loads each balance (0 when never saved) and shows it.
    void Initialize();
    // Adds without any limit.
    void EarnCurrency(CurrencyType currencyType, float amount);
    // Takes the price only when the balance covers it (a NaN price never does); writes the
    // balance and updates the display either way.
    void ForegoCurrency(CurrencyType currencyType, float amount);
    // A price equal to the balance is affordable.
    bool CheckForCurrency(CurrencyType currencyType, float amount) const;

    // Set in the scene: the currencies in play (one, Money).
    std::vector<Currency> currencies;
    // Filled by Initialize.
    std::map<CurrencyType, float> CurrencyAmounts;

    // All that was earned and spent since Initialize, summed in double: the balance must always
    // be the loaded one plus the one minus the other (a check for long runs).
    double Earned(CurrencyType currencyType) const;
    double Spent(CurrencyType currencyType) const;

  private:
    // Stores, persists and shows a new balance.
    void SetBalance(CurrencyType currencyType, float previous, float balance);
    static EconomyUI& Display();

    std::map<CurrencyType, double> earned_;
    std::map<CurrencyType, double> spent_;
};
