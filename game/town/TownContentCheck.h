#pragma once
#include <string_view>
#include <vector>

#include "engine/platform/json/JsonFault.h"
#include "game/data/TownSites.h"
#include "game/town/LookBuilder.h"
#include "game/town/TownLayout.h"

struct SettingsAssets;

// What the settings must cover for this town: a price for every building and area id. (The
// buildings' looks are checked against the town's entries by CheckTownContent.)
TownSites SitesOf(const TownLayout& layout);

// The town against the content it is built from: every building name has a look in the
// settings whose mesh and materials exist, every prop and box look exists, and both businesses
// have a courier spawn point for every staff slot of the template. Faults name the town file
// and the entry.
std::vector<JsonFault> CheckTownContent(const TownLayout& layout, const SettingsAssets& assets,
                                        const LookLibraries& libraries, std::string_view fileName);

// The material locked buildings wear (`lockedMat`) exists, when the settings name one. Faults
// name the settings file.
std::vector<JsonFault> CheckLockedMaterial(const SettingsAssets& assets, const LookLibraries& libraries,
                                           std::string_view fileName);
