#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// Every Bullet allocation of the process goes through this pool, so that a running scene
// allocates nothing: the broadphase frees and makes tree nodes whenever a body moves between
// its moving and resting trees, and new contact pairs make and drop small arrays. Freed blocks
// wait in per-size free lists for the next request of their size.
//
// Bullet's allocation hook is process-wide and a block may outlive the world that made it, so
// the pool is installed once before main and never taken down; its free lists hold no owner
// that a static destructor could tear down early. Single-threaded, like the game loop.
namespace BulletBlockPool {

// Where the pool's memory comes from: malloc and free for Bullet. Nothing is assumed about the
// alignment it returns (wasm32's malloc aligns to 8 only).
struct Upstream {
    void* (*allocate)(std::size_t size);
    void (*release)(void* base);
};

// The pool itself, kept apart from the hook so that it can be fed by any upstream.
// Trivially destructible on purpose: idle blocks are never handed back to the upstream.
class Pool {
  public:
    static constexpr std::uint32_t kClassCount = 15;

    constexpr explicit Pool(Upstream upstream) : upstream_(upstream) {}

    void* Allocate(std::size_t size, std::size_t alignment);
    void Release(void* block);
    std::size_t IdleBlockCount() const { return idleCount_; }

  private:
    struct IdleBlock {
        IdleBlock* next;
    };

    Upstream upstream_;
    std::array<IdleBlock*, kClassCount> idleLists_{};
    std::size_t idleCount_ = 0;
};

// Installs the process's pool as Bullet's allocator (done before main; later calls do nothing).
void Install();
// Blocks freed by Bullet and waiting to be handed out again.
std::size_t IdleBlockCount();

}  // namespace BulletBlockPool
