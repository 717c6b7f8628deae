#pragma once
#include <optional>

#include "app/drive/SiteZone.h"
#include "app/scenario/ScenarioScript.h"

struct BuiltTown;

namespace scenario {

using drive::SiteZone;

// The zone a rider must stand in to be "at" the site; none for an id the town does not have.
std::optional<SiteZone> Locate(const BuiltTown& town, const Site& site);

}  // namespace scenario
