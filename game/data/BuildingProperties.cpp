/*
 * Copies a building look's mesh name over its own Name.
 */
#include "game/data/BuildingProperties.h"

void BuildingProperties::OnValidate() {
    if (buildingProperties.mesh) buildingProperties.Name = buildingProperties.mesh;
}
