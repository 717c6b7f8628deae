#pragma once
#include <cstdint>
#include <string>

class PlayRecord;

// How a run went, beyond what the record holds.
struct RunFacts {
    std::uint64_t seed = 1;
    double wallSeconds = 0.0;
    std::size_t offersLeft = 0;
};

// The plain-text summary: game minutes played, pizzas delivered, money earned and spent, and
// the game time of every purchase.
std::string RunSummary(const PlayRecord& record, const RunFacts& facts);
