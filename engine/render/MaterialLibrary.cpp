/*
 * Keeps shared materials by name; Find answers an unknown name with null, and Get builds on it but
 * throws instead.
 */
#include "engine/render/MaterialLibrary.h"

#include <stdexcept>

std::shared_ptr<const Material> MaterialLibrary::Register(Material material) {
    // Copied first, because the material, name included, is moved from on the next line.
    std::string name = material.name;
    auto shared = std::make_shared<const Material>(std::move(material));
    // Registering a name again replaces the entry, while holders of the earlier pointer keep the
    // earlier material.
    materials_.insert_or_assign(std::move(name), shared);
    return shared;
}

std::shared_ptr<const Material> MaterialLibrary::Find(std::string_view name) const {
    const auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : it->second;
}

std::shared_ptr<const Material> MaterialLibrary::Get(std::string_view name) const {
    if (auto material = Find(name)) return material;
    throw std::out_of_range("no material named \"" + std::string(name) + "\"");
}
