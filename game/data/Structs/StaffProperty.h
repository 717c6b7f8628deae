#pragma once
#include <optional>
#include <string>

#include "engine/platform/json/JsonRecord.h"

namespace Structs {

// One staff slot: its name and whether it has been hired. The member is `name` (lower case),
// unlike `MotorcycleProperty::Name`; the JSON names follow the fields exactly.
struct StaffProperty {
    std::optional<std::string> name;
    bool isUnlocked = false;

    StaffProperty() = default;
    StaffProperty(std::optional<std::string> name, bool isUnlocked)
        : name(std::move(name)), isUnlocked(isUnlocked) {}
    bool operator==(const StaffProperty&) const = default;
};

}  // namespace Structs

template <>
struct JsonRecord<Structs::StaffProperty> {
    static constexpr auto members = std::tuple{
        JsonField{"name", &Structs::StaffProperty::name},
        JsonField{"isUnlocked", &Structs::StaffProperty::isUnlocked},
    };
};
