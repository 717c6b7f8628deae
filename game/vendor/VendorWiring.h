#pragma once

class LevelManager;
class VendorAI;
struct BuiltVendor;
struct GameSettings;
struct LookLibraries;

// Makes the town's vendor a vendor: its body, walking agent, sensor, animator and unlock clip,
// and the VendorAI with the lock, indicator, price and "Vendor" unlock zone the builder made.
// Points the level manager at it. For sale, the vendor wears the settings' locked material.
VendorAI& WireVendor(const BuiltVendor& built, LevelManager& level, const LookLibraries& libraries,
                     const GameSettings& settings);
