/*
 * Accumulates a run's totals, purchases and balance samples for later display.
 */
#include "app/bot/PlayRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

PlayRecord::PlayRecord(float startMoney) : startMoney_(startMoney), money_(startMoney) {
    // This first sample lets Observe read the last one without checking for an empty list.
    samples_.push_back({0.0f, startMoney});
}

void PlayRecord::Observe(float time, float money) {
    time_ = time;
    money_ = money;
    // Purchase samples count too: one at 5 s puts the next regular sample at 7 s or later.
    if (time - samples_.back().time >= SampleInterval) samples_.push_back({time, money});
}

void PlayRecord::NotePurchase(float time, std::string name, float price, float moneyAfter) {
    spent_ += price;
    purchases_.push_back({time, std::move(name), price});
    // The chart shows the drop where it happened, not at the next sample.
    samples_.push_back({time, moneyAfter + price});
    samples_.push_back({time, moneyAfter});
}

void PlayRecord::NoteDeliveries(int byRider, int toBuildings) {
    riderDeliveries_ += byRider;
    deliveries_ += toBuildings;
}

std::string GameClock(float seconds) {
    // Negative times show as 00:00 and fractions are dropped, so 59.9 gives 00:59.
    const auto whole = static_cast<long>(std::floor(std::max(seconds, 0.0f)));
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", whole / 60, whole % 60);
    return text;
}
