#include "engine/physics/BulletBlockPool.h"

#include <LinearMath/btAlignedAllocator.h>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>

namespace BulletBlockPool {
namespace {

// Blocks of 16 bytes to 256 KiB are recycled, by power-of-two size; larger ones (the
// dispatcher's contact pools, made once per world) go straight to the upstream and back.
constexpr std::size_t kSmallestBlock = 16;
constexpr std::uint32_t kUnpooled = Pool::kClassCount;
// What Bullet asks for nearly always, and the least any block gets.
constexpr std::size_t kNaturalAlignment = 16;

// Sits right before every block handed out, so a free (which gives no size) finds its list,
// and an unpooled block its upstream address.
struct alignas(kNaturalAlignment) Header {
    void* base;
    std::uint32_t sizeClass;
};

std::size_t BlockSize(std::uint32_t sizeClass) {
    return kSmallestBlock << sizeClass;
}

std::uint32_t ClassOf(std::size_t size) {
    const std::size_t rounded = std::bit_ceil(size < kSmallestBlock ? kSmallestBlock : size);
    return static_cast<std::uint32_t>(std::countr_zero(rounded / kSmallestBlock));
}

Header& HeaderOf(void* block) {
    return *(static_cast<Header*>(block) - 1);
}

// Room for the header, the block, and the slack that aligning an upstream address of any
// alignment may take.
std::size_t UpstreamSize(std::size_t blockSize, std::size_t alignment) {
    return sizeof(Header) + blockSize + alignment - 1;
}

void* Place(void* base, std::size_t alignment, std::uint32_t sizeClass) {
    const auto address = reinterpret_cast<std::uintptr_t>(base) + sizeof(Header);
    void* block = reinterpret_cast<void*>((address + alignment - 1) & ~(alignment - 1));
    HeaderOf(block) = Header{base, sizeClass};
    return block;
}

void* Malloc(std::size_t size) {
    void* base = std::malloc(size);
    if (!base) throw std::bad_alloc();
    return base;
}

void Free(void* base) {
    std::free(base);
}

constinit Pool processPool{Upstream{&Malloc, &Free}};
constinit bool installed = false;

void* AllocateForBullet(std::size_t size, int alignment) {
    return processPool.Allocate(size, static_cast<std::size_t>(alignment));
}

void ReleaseForBullet(void* block) {
    processPool.Release(block);
}

// Before main, so that no Bullet block in the process comes from another allocator.
const bool installedBeforeMain = (Install(), true);

}  // namespace

void* Pool::Allocate(std::size_t size, std::size_t alignment) {
    const std::size_t align = std::max(alignment, kNaturalAlignment);
    const std::uint32_t sizeClass = ClassOf(size);
    if (sizeClass >= kClassCount || align > kNaturalAlignment)
        return Place(upstream_.allocate(UpstreamSize(size, align)), align, kUnpooled);
    if (IdleBlock* idle = idleLists_[sizeClass]) {
        ASAN_UNPOISON_MEMORY_REGION(idle, BlockSize(sizeClass));
        idleLists_[sizeClass] = idle->next;
        --idleCount_;
        return idle;
    }
    const std::size_t blockSize = BlockSize(sizeClass);
    return Place(upstream_.allocate(UpstreamSize(blockSize, align)), align, sizeClass);
}

void Pool::Release(void* block) {
    if (!block) return;
    const Header header = HeaderOf(block);
    if (header.sizeClass == kUnpooled) {
        upstream_.release(header.base);
        return;
    }
    auto* idle = static_cast<IdleBlock*>(block);
    idle->next = idleLists_[header.sizeClass];
    idleLists_[header.sizeClass] = idle;
    ++idleCount_;
    // An idle block is off limits until it is handed out again, so the sanitizer build still
    // catches Bullet touching memory it freed. Its link stays readable: the leak checker does
    // not follow pointers through poisoned memory, and would take the rest of the list for leaks.
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(idle) + sizeof(IdleBlock),
                              BlockSize(header.sizeClass) - sizeof(IdleBlock));
}

void Install() {
    if (installed) return;
    btAlignedAllocSetCustomAligned(&AllocateForBullet, &ReleaseForBullet);
    installed = true;
}

std::size_t IdleBlockCount() {
    return processPool.IdleBlockCount();
}

}  // namespace BulletBlockPool
