#pragma once
#include "engine/scene/Component.h"

class VendorAI;

// The vendor's sensor for buildings: it hears the trigger events of the vendor's own
// colliders and reports each entry into a "VendorBuilding" zone of an unlocked building that
// is waiting for pizzas. Every other collider is ignored.
class VendorTrigger : public Component {
  public:
    void Initialize(VendorAI* vendor) { vendorAI = vendor; }

    void OnTriggerEnter(Collider& other) override;

    VendorAI* vendorAI = nullptr;
};
