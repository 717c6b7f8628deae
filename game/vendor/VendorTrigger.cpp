#include "game/vendor/VendorTrigger.h"

#include <stdexcept>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/data/Constants.h"
#include "game/town/Building.h"
#include "game/vendor/VendorAI.h"

void VendorTrigger::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(Constants::Tags::VendorBuilding)) return;
    const Building* building = other.gameObject().GetComponentInParent<Building>();
    // The tag promises a building; a zone without one is a fault of the town's set-up.
    if (!building)
        throw std::logic_error("\"" + other.gameObject().Name() +
                               "\" is tagged \"VendorBuilding\" but has no Building");
    if (building->isUnlocked && building->needPizza > 0) vendorAI->OnPassFromBuilding();
}
