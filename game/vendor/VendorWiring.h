#pragma once

class LevelManager;
class VendorAI;
struct BuiltVendor;

// Makes the town's vendor a vendor: its body, walking agent, sensor, animator and unlock clip,
// and the VendorAI with the lock, indicator, price and "Vendor" unlock zone the builder made.
// Points the level manager at it.
VendorAI& WireVendor(const BuiltVendor& built, LevelManager& level);
