/*
 * Holds the non-template helpers: two conversions that build fresh save lists from templates, and
 * small checks and vector maths.
 */
#include "game/util/Extensions.h"

#include <stdexcept>

#include "game/data/Constants.h"

namespace Extensions {

SharedArray<Structs::MotorcycleProperty> Convert(
    const std::vector<MotorcycleProperties>& motorcycleProperties) {
    std::vector<Structs::MotorcycleProperty> models;
    models.reserve(motorcycleProperties.size());
    for (const MotorcycleProperties& model : motorcycleProperties) {
        models.emplace_back(model.MotorcycleName,
                            model.MotorcycleName == Constants::Game::AnimationKeywords::Vespa);
    }
    return models;
}

SharedArray<Structs::StaffProperty> Convert(const GameData::StaffData& staffData) {
    // Returns early so that an absent array does not turn into a present but empty one.
    if (staffData.staffDatas.IsNull()) return {};
    return std::vector<Structs::StaffProperty>(staffData.staffDatas.begin(), staffData.staffDatas.end());
}

bool IsAllBooleansTrue(const std::vector<bool>& booleans) {
    return std::ranges::all_of(booleans, [](bool value) { return value; });
}

glm::vec3 GetAxis(Direction axis) {
    // at() throws for a direction without an entry instead of reading past the table.
    return Constants::VectorAxes.at(static_cast<std::size_t>(axis));
}

glm::vec3 FindCenterOfTransforms(std::span<const glm::vec3> positions) {
    if (positions.empty()) throw std::invalid_argument("FindCenterOfTransforms: no positions");
    glm::vec3 low = positions.front();
    glm::vec3 high = positions.front();
    for (const glm::vec3& position : positions.subspan(1)) {
        // Works per component, so the corners may mix several points. For x values 0, 1 and 10 the
        // centre is 5.
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    return (low + high) * 0.5f;
}

}  // namespace Extensions
