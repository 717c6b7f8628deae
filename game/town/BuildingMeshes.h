#pragma once

class MeshLibrary;

// Registers the meshes of the building looks ("Cottage", "TownHouse", "Apartment", "Bungalow",
// "CornerShop", "Villa"). Each stands on a 10 x 10 footprint around its origin with the door
// on its +z face, and has three sub-meshes: walls, roof, trim (doors, windows, awnings).
void RegisterBuildingMeshes(MeshLibrary& meshes);
