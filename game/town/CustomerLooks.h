#pragma once
#include <string_view>

class GameObject;
class MeshLibrary;

// The people who come to the buildings' doors: a few male and a few female looks, low-poly
// figures made of the mesh library's shapes, each part named after its mesh, standing on the
// ground at the look's origin and facing +z. Looks differ in their clothes' and hair colours.
namespace CustomerLooks {

inline constexpr int MaleLookCount = 3;
inline constexpr int FemaleLookCount = 3;

// Builds male look `index` (0 .. MaleLookCount - 1) as a hidden child of `parent`.
GameObject& AddMaleLook(GameObject& parent, int index, const MeshLibrary& meshes);
// Builds female look `index` (0 .. FemaleLookCount - 1) as a hidden child of `parent`.
GameObject& AddFemaleLook(GameObject& parent, int index, const MeshLibrary& meshes);

}  // namespace CustomerLooks
