#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

// Materials by name, so looks authored in content files can share them.
class MaterialLibrary {
  public:
    // Stores the material under its name; replaces an earlier one of that name.
    std::shared_ptr<const Material> Register(Material material);
    // Null when no material has that name.
    std::shared_ptr<const Material> Find(std::string_view name) const;
    // Throws std::out_of_range naming the material when it is missing.
    std::shared_ptr<const Material> Get(std::string_view name) const;

  private:
    std::map<std::string, std::shared_ptr<const Material>, std::less<>> materials_;
};
