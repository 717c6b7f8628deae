#pragma once
#include <string>

#include <string_view>
#include <vector>
#include "engine/platform/json/JsonFault.h"

#include "game/town/TownLayout.h"

struct TownLayoutRead {
    TownLayout layout;
    // One line per fault, naming the file and the entry; empty when the town can be built.
    std::vector<JsonFault> faults;
};

// Reads content/town.json: every member of the file must be known, the members a site cannot
// do without must be present, ids must be unique and references must name existing areas.
TownLayoutRead ReadTownLayout(std::string_view text, std::string_view fileName);
