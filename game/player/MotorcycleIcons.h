#pragma once
#include <vector>

#include "engine/render/Bitmap.h"

class MaterialLibrary;
class MeshLibrary;
class SpriteLibrary;
struct MotorcycleProperties;

// The motorcycles' pictures for the upgrade panel, drawn from the same parts the rider rides:
// every part's mesh is seen from the right-hand side (front to the right), each connected
// piece of each material painted as its outline in the material's colour with a darker rim,
// far pieces first, over a soft ground shadow. Parts whose mesh or material is missing are
// left out.
Bitmap PaintMotorcycleIcon(const MotorcycleProperties& motorcycle, const MeshLibrary& meshes,
                           const MaterialLibrary& materials);

// Registers each motorcycle's picture under its MotorcycleImage name.
void RegisterMotorcycleIcons(SpriteLibrary& sprites, const std::vector<MotorcycleProperties>& motorcycles,
                             const MeshLibrary& meshes, const MaterialLibrary& materials);
