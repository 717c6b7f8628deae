#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

// Named meshes shared by every object that shows them. Objects built from looks are named after
// their meshes (code finds a part such as a "FrontWheel" by name), so a shape can be
// registered again under the name a look asks for.
class MeshLibrary {
  public:
    // A library holding the built-in shapes under their own names: "Box", "RoundedBox",
    // "Cylinder", "Cone", "Sphere", "Wedge", "Prism", "Quad", "Plane", "Torus", "Capsule".
    static MeshLibrary WithBuiltInShapes();

    // Stores the mesh under the name, renamed to it; replaces an earlier mesh of that name.
    std::shared_ptr<const Mesh> Register(std::string name, const Mesh& mesh);
    // Null when no mesh has that name.
    std::shared_ptr<const Mesh> Find(std::string_view name) const;
    // Throws std::out_of_range naming the mesh when it is missing.
    std::shared_ptr<const Mesh> Get(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::vector<std::string> Names() const;

  private:
    std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes_;
};
