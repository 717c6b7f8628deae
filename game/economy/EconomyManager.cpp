/*
 * Keeps the balances in memory, in the preference store and on the display in step. Initialize
 * must run first, since it creates the map entries that the other calls look up with at(). Earning
 * and spending both work out the new balance and pass it to SetBalance, the one place that stores,
 * saves and shows it; the running totals are kept beside it and are not saved here.
 */
#include "game/economy/EconomyManager.h"

#include <stdexcept>
#include <string>

#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/economy/CurrencyKey.h"
#include "game/ui/EconomyUI.h"
#include "game/ui/UIManager.h"

void EconomyManager::Initialize() {
    const DataManager& data = GameManager::Instance()->DataManager();
    for (const Currency& currency : currencies) {
        const float amount = data.GetData(CurrencyKey(currency.currencyType), 0.0f);
        // emplace leaves an existing entry alone and reports false, which is how a repeated
        // currency is noticed.
        if (!CurrencyAmounts.emplace(currency.currencyType, amount).second)
            throw std::logic_error("EconomyManager: currency " + CurrencyKey(currency.currencyType) +
                                   " is listed twice");
        // Old and new amount are the same, so the loaded balance has no difference to roll
        // through.
        Display().UpdateCurrencyText(currency.currencyType, amount, amount);
    }
}

void EconomyManager::EarnCurrency(CurrencyType currencyType, float amount) {
    // Read before the total is touched, so an unknown currency throws without leaving a trace in
    // earned_.
    const float previous = CurrencyAmounts.at(currencyType);
    earned_[currencyType] += amount;
    SetBalance(currencyType, previous, previous + amount);
}

void EconomyManager::ForegoCurrency(CurrencyType currencyType, float amount) {
    const float previous = CurrencyAmounts.at(currencyType);
    // Written so that a NaN comparison falls to "not enough".
    const bool covered = previous - amount >= 0.0f;
    // With a balance of 10, a price of 10 leaves 0 and is counted. A price of 12 would leave -2,
    // so the balance stays 10 and nothing is added to the total.
    if (covered) spent_[currencyType] += amount;
    SetBalance(currencyType, previous, covered ? previous - amount : previous);
}

// Uses find because operator[] would insert an entry and cannot be called on a const map; a
// currency that never earned gives 0.
double EconomyManager::Earned(CurrencyType currencyType) const {
    const auto it = earned_.find(currencyType);
    return it == earned_.end() ? 0.0 : it->second;
}

double EconomyManager::Spent(CurrencyType currencyType) const {
    const auto it = spent_.find(currencyType);
    return it == spent_.end() ? 0.0 : it->second;
}

bool EconomyManager::CheckForCurrency(CurrencyType currencyType, float amount) const {
    return amount <= CurrencyAmounts.at(currencyType);
}

// The caller passes the previous amount because the map already holds the new one when the display
// is told. Saving comes before showing, so a missing display does not lose the change.
void EconomyManager::SetBalance(CurrencyType currencyType, float previous, float balance) {
    CurrencyAmounts.at(currencyType) = balance;
    GameManager::Instance()->DataManager().SetData(CurrencyKey(currencyType), balance);
    Display().UpdateCurrencyText(currencyType, previous, balance);
}

// Looked up on each call rather than kept, so the UIManager must have its economyUI before
// Initialize runs with any currency listed.
EconomyUI& EconomyManager::Display() {
    EconomyUI* display = GameManager::Instance()->UIManager().economyUI;
    if (!display) throw std::logic_error("EconomyManager: the UIManager has no economyUI");
    return *display;
}
