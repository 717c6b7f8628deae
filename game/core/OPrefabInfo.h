#pragma once
#include "engine/scene/Component.h"

// Marks a poolable object with the id of the template it was copied from; every copy carries
// the id of its template, so the pool can hand out copies by id.
class OPrefabInfo : public Component {
  public:
    explicit OPrefabInfo(int id = 0) : prefabID(id) {}

    int prefabID;
};
