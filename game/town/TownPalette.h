#pragma once

class MaterialLibrary;

// Registers the town's materials (ground, roads, plants, props, walls and roofs of the building
// looks, site colours) under the names the looks and the settings use.
void RegisterTownMaterials(MaterialLibrary& materials);
