/*
 * Keeps shared, immutable meshes in a map by name; the built-in shapes are stored through the same
 * Register as other meshes.
 */
#include "engine/render/MeshLibrary.h"

#include <stdexcept>

#include "engine/render/MeshShapes.h"

MeshLibrary MeshLibrary::WithBuiltInShapes() {
    MeshLibrary library;
    for (const Mesh& mesh :
         {MeshShapes::Box(), MeshShapes::RoundedBox(), MeshShapes::Cylinder(), MeshShapes::Cone(),
          MeshShapes::Sphere(), MeshShapes::Wedge(), MeshShapes::Prism(), MeshShapes::Quad(),
          MeshShapes::Plane(), MeshShapes::Torus(), MeshShapes::Capsule()})
        library.Register(mesh.Name(), mesh);
    return library;
}

std::shared_ptr<const Mesh> MeshLibrary::Register(std::string name, const Mesh& mesh) {
    // The name is copied here and moved only afterwards, into the key. Objects holding a replaced
    // mesh keep it, as the map gives up only its own reference.
    auto shared = std::make_shared<const Mesh>(mesh.Renamed(name));
    meshes_.insert_or_assign(std::move(name), shared);
    return shared;
}

std::shared_ptr<const Mesh> MeshLibrary::Find(std::string_view name) const {
    // The map's std::less<> lets a string_view be looked up without building a string.
    const auto it = meshes_.find(name);
    return it == meshes_.end() ? nullptr : it->second;
}

std::shared_ptr<const Mesh> MeshLibrary::Get(std::string_view name) const {
    if (auto mesh = Find(name)) return mesh;
    throw std::out_of_range("no mesh named \"" + std::string(name) + "\"");
}

std::vector<std::string> MeshLibrary::Names() const {
    std::vector<std::string> names;
    // Follows the map's order, so the names come out sorted.
    for (const auto& [name, mesh] : meshes_) names.push_back(name);
    return names;
}
