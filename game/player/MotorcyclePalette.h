#pragma once

class MaterialLibrary;

// Registers the materials the motorcycles and the rider's figure use ("Rubber", "Chrome",
// "Silver", "Black", "CherryRed", "Leather", "RacingBlue", "White", "Mint", "Cream", "Lamp",
// "BrakeLight", "Helmet", "Jacket", "Visor"). The lamps glow on their own.
void RegisterMotorcycleMaterials(MaterialLibrary& materials);
