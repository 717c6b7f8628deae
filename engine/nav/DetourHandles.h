/*
 * Declares owning handles for Detour's mesh, query and crowd; forward declarations are enough here
 * because the deleter's bodies are compiled where Detour's headers are included.
 */
#pragma once
#include <memory>

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;

// Frees Detour objects with the library's own functions.
struct DetourDeleter {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
    void operator()(dtCrowd* crowd) const;
};

using NavMeshHandle = std::unique_ptr<dtNavMesh, DetourDeleter>;
using NavQueryHandle = std::unique_ptr<dtNavMeshQuery, DetourDeleter>;
using CrowdHandle = std::unique_ptr<dtCrowd, DetourDeleter>;
