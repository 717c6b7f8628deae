#pragma once
#include <optional>
#include <string>

#include "engine/platform/json/JsonRecord.h"

namespace Structs {

// One motorcycle model in the rider's record: its name and whether the rider owns it.
struct MotorcycleProperty {
    std::optional<std::string> Name;
    bool isUnlocked = false;

    MotorcycleProperty() = default;
    MotorcycleProperty(std::optional<std::string> Name, bool isUnlocked)
        : Name(std::move(Name)), isUnlocked(isUnlocked) {}
    bool operator==(const MotorcycleProperty&) const = default;
};

}  // namespace Structs

template <>
struct JsonRecord<Structs::MotorcycleProperty> {
    static constexpr auto members = std::tuple{
        JsonField{"Name", &Structs::MotorcycleProperty::Name},
        JsonField{"isUnlocked", &Structs::MotorcycleProperty::isUnlocked},
    };
};
