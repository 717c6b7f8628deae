#pragma once
#include "engine/scene/Component.h"

// The upgrade garage site; standing in its zone opens the upgrade panel. The garage's issue
// adds its zone handling.
class UpgradeGarage : public Component {};
