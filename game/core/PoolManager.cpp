/*
 * Keeps idle copies of templates ready for reuse. SpawnIdleCopy is the one place copies are made,
 * both for the start-up fill and when GetFromPool runs out. GetFromPool takes a copy off the idle
 * list, and RePoolObject appends it again, which gives the oldest-first order. templates,
 * poolParent and prefabData must be set before Initialize.
 */
#include "game/core/PoolManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/Scene.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PrefabFactory.h"

void PoolManager::Initialize() {
    CreatePool();
}

void PoolManager::CreatePool() {
    for (const PrefabData& data : prefabData.PrefabDataList)
        for (int i = 0; i < data.size; ++i) SpawnIdleCopy(data);
}

OPrefabInfo& PoolManager::GetFromPool(int objectID) {
    auto found = std::find_if(pooledObjects.begin(), pooledObjects.end(),
                              [objectID](const OPrefabInfo* info) { return info->prefabID == objectID; });
    if (found == pooledObjects.end()) {
        scene().GetLog().Write("No object in pool with id : " + std::to_string(objectID) +
                               ". Extending pool by " + std::to_string(extendSize) + ".");
        // An id missing from the list throws here, before anything is spawned or counted.
        const PrefabData& data = FindPrefabData(objectID);
        // A position is kept instead of an iterator, because the push_back in SpawnIdleCopy may
        // reallocate the vector. With 6 idle copies of other ids and extendSize 3, the new ones
        // sit at 6 to 8; number 6 is handed out and two stay idle.
        const std::size_t firstNew = pooledObjects.size();
        for (int i = 0; i < extendSize; ++i) SpawnIdleCopy(data);
        found = pooledObjects.begin() + static_cast<std::ptrdiff_t>(firstNew);
    }
    // Taken before the erase, which invalidates the iterator but not the object it led to.
    OPrefabInfo& result = **found;
    pooledObjects.erase(found);
    ++handedOut_[objectID];
    return result;
}

bool PoolManager::IsPooled(const OPrefabInfo& object) const {
    return std::find(pooledObjects.begin(), pooledObjects.end(), &object) != pooledObjects.end();
}

void PoolManager::RePoolObject(OPrefabInfo& object) {
    // Checked before any change: a copy listed twice could be handed to two users at once.
    if (IsPooled(object))
        throw std::logic_error("RePoolObject: '" + object.gameObject().Name() + "' (template " +
                               std::to_string(object.prefabID) + ") is already idle in the pool");
    pooledObjects.push_back(&object);
    ++givenBack_[object.prefabID];
    object.transform().SetParent(poolParent);
    object.gameObject().SetActive(false);
}

OPrefabInfo& PoolManager::SpawnIdleCopy(const PrefabData& data) {
    const PrefabFactory::Builder* build = templates->Find(data.prefab);
    if (!build)
        throw std::logic_error("no template named '" + data.prefab + "' (id " + std::to_string(data.id) +
                               ")");
    GameObject& copy = (*build)(scene(), *poolParent);
    OPrefabInfo* info = copy.GetComponent<OPrefabInfo>();
    // A copy with another id would never be found under the id asked for, so it is refused before
    // it enters either list.
    if (!info || info->prefabID != data.id)
        throw std::logic_error("template " + std::to_string(data.id) + " built '" + copy.Name() +
                               "' without an OPrefabInfo of that id");
    copy.SetActive(false);
    pooledObjects.push_back(info);
    copies_.push_back(info);
    return *info;
}

std::uint64_t PoolManager::HandedOut(int objectID) const {
    const auto it = handedOut_.find(objectID);
    return it == handedOut_.end() ? 0 : it->second;
}

std::uint64_t PoolManager::GivenBack(int objectID) const {
    const auto it = givenBack_.find(objectID);
    return it == givenBack_.end() ? 0 : it->second;
}

const PrefabData& PoolManager::FindPrefabData(int objectID) const {
    for (const PrefabData& data : prefabData.PrefabDataList)
        if (data.id == objectID) return data;
    throw std::logic_error("GetFromPool: no template with id " + std::to_string(objectID) +
                           " in the pool's list");
}
