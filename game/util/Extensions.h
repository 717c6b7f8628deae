#pragma once
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "game/data/Direction.h"
#include "game/data/GameData/StaffData.h"
#include "game/data/MotorcycleProperties.h"
#include "game/data/SharedArray.h"
#include "game/data/Structs/MotorcycleProperty.h"
#include "game/data/Structs/StaffProperty.h"

// Stateless helpers shared by the game. Humanize and Float3 have their own headers.
namespace Extensions {

// The rider's motorcycle list for a fresh save: one entry per model, in order, owning only
// the "Vespa".
SharedArray<Structs::MotorcycleProperty> Convert(
    const std::vector<MotorcycleProperties>& motorcycleProperties);

// A fresh copy of a staff template's slots (names and hired flags) that shares nothing with
// it, so hiring in a save never changes the template. The absent array stays absent.
SharedArray<Structs::StaffProperty> Convert(const GameData::StaffData& staffData);

// True when every flag is set; true for none.
bool IsAllBooleansTrue(const std::vector<bool>& booleans);

// Each component drawn on its own from [min, max], x then y then z, by `range(min, max)`:
// the scene's float range, both ends included.
template <class FloatRange>
glm::vec3 RandomVector3(const glm::vec3& min, const glm::vec3& max, FloatRange&& range) {
    const float x = range(min.x, max.x);
    const float y = range(min.y, max.y);
    const float z = range(min.z, max.z);
    return {x, y, z};
}

glm::vec3 GetAxis(Direction axis);

// The centre of the box around the points (the midpoint of the extremes, not the average).
// Takes world positions so it needs no scene; `positions` must not be empty.
glm::vec3 FindCenterOfTransforms(std::span<const glm::vec3> positions);

// A new list of the objects by ascending distance of `position(object)` from `measureFrom`;
// equal distances keep their order.
template <class Object, class Position>
std::vector<Object> SortByDistance(std::vector<Object> objects, const glm::vec3& measureFrom,
                                   Position&& position) {
    std::ranges::stable_sort(objects, {}, [&](const Object& object) {
        return glm::distance(glm::vec3(position(object)), measureFrom);
    });
    return objects;
}

}  // namespace Extensions
