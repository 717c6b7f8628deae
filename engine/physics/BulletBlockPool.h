#pragma once
#include <cstddef>

// Every Bullet allocation of the process goes through this pool, so that a running town
// allocates nothing: the broadphase frees and makes tree nodes whenever a body moves between
// its moving and resting trees, and new contact pairs make and drop small arrays. Freed blocks
// wait in per-size free lists for the next request of their size.
//
// Bullet's allocation hook is process-wide and a block may outlive the world that made it, so
// the pool is installed once before main and never taken down; its free lists hold no owner
// that a static destructor could tear down early. Single-threaded, like the game loop.
namespace BulletBlockPool {
// Installs the pool as Bullet's allocator (done before main; later calls do nothing).
void Install();
// Blocks freed by Bullet and waiting to be handed out again.
std::size_t IdleBlockCount();
}  // namespace BulletBlockPool
