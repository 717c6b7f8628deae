#pragma once

class LevelManager;
class UpgradeGarage;
struct BuiltUpgradeGarage;

// Makes the town's garage the upgrade garage: the UpgradeGarage on its object, whose "UpgradeGarage"
// zone opens the upgrade panel, and the word "GARAGE" on the sign over its wide door, read from
// the street in front of it. Points the level manager at the garage.
UpgradeGarage& WireUpgradeGarage(const BuiltUpgradeGarage& built, LevelManager& level);
