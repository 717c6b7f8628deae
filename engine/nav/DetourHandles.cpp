/*
 * Hands each Detour object to the library's matching free function, which destroys it and releases
 * its memory through Detour's own allocator.
 */
#include "engine/nav/DetourHandles.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

void DetourDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}
void DetourDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}
void DetourDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}
