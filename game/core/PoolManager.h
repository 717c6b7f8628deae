#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/GamePrefabsData.h"

class OPrefabInfo;
class PrefabFactory;
class Transform;

// The object pool: every template is copied `size` times at start-up; copies are handed out
// by template id (oldest idle copy first) and given back when their use ends. A copy is in
// `pooledObjects` exactly while it is idle; idle copies are inactive and under `poolParent`.
class PoolManager : public Component {
  public:
    void Initialize();
    void CreatePool();
    // An idle copy of the template, still inactive and under poolParent; grows the pool by
    // extendSize copies (and logs it) when none is idle.
    OPrefabInfo& GetFromPool(int objectID);
    // Gives a copy back. Returning a copy that is already idle is a programming error.
    void RePoolObject(OPrefabInfo& object);
    // Whether the copy is idle in the pool.
    bool IsPooled(const OPrefabInfo& object) const;

    // Set in the scene. `templates` builds the copies of the templates prefabData names.
    GamePrefabsData prefabData;
    const PrefabFactory* templates = nullptr;
    Transform* poolParent = nullptr;
    int extendSize = 1;

    std::vector<OPrefabInfo*> pooledObjects;

    // Every copy the pool has made, idle or in use, in the order made; and how often copies of
    // each template id were handed out and given back. For checks of the pool's accounting
    // (a copy is idle exactly when it is not out).
    const std::vector<OPrefabInfo*>& Copies() const { return copies_; }
    std::uint64_t HandedOut(int objectID) const;
    std::uint64_t GivenBack(int objectID) const;

  private:
    OPrefabInfo& SpawnIdleCopy(const PrefabData& data);
    const PrefabData& FindPrefabData(int objectID) const;

    std::vector<OPrefabInfo*> copies_;
    std::map<int, std::uint64_t> handedOut_;
    std::map<int, std::uint64_t> givenBack_;
};
