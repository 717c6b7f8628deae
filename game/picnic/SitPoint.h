#pragma once
#include "engine/scene/Component.h"

// A seat of the picnic. Its object's position and rotation are where a guest sits and which
// way it faces. Taken from the moment a guest's driver assigns it until that guest has paid.
class SitPoint : public Component {
  public:
    bool isEmpty = true;
    // Set in the scene: the seat is at a picnic table, where the guest's pile goes up onto it.
    bool isPicnicTable = false;
};
