#pragma once
#include <string>
#include <vector>

// What the town places, as far as the settings must cover it: an unlock price for every
// building and area id, and a look for every building name.
struct TownSites {
    std::vector<int> buildingIds;
    std::vector<int> areaIds;
    std::vector<std::string> buildingNames;
};
