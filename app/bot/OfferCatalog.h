#pragma once
#include <string>
#include <vector>

#include "app/bot/Offer.h"

class TownView;

// Everything the town still sells, available or not, from the game's own state: locked
// buildings and areas, the vendor, the next courier of each hire panel, the garage's level
// upgrades and motorcycles. Sites that are not in this game (no vendor, no caravan RV, no
// garage panel) sell nothing.
std::vector<Offer> ListOffers(const TownView& view);

// The kinds of site ListOffers skips because they are not in this game, for the summary.
std::vector<std::string> MissingSites(const TownView& view);

// The garage's panel and its page tabs, by object name; its buy buttons are named after their
// groups ("PlayerCapacityGroup") and motorcycles ("Chopper").
namespace garage_panel {
inline constexpr const char* Panel = "UpgradeUI";
inline constexpr const char* PlayerTab = "playerTabButton";
inline constexpr const char* StaffTab = "staffTabButton";
}  // namespace garage_panel
