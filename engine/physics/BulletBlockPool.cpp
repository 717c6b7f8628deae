#include "engine/physics/BulletBlockPool.h"

#include <LinearMath/btAlignedAllocator.h>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Blocks of 16 bytes to 256 KiB are recycled, by power-of-two size; larger ones (the
// dispatcher's contact pools, made once per world) go straight to malloc and back.
constexpr std::size_t kSmallestBlock = 16;
constexpr std::uint32_t kClassCount = 15;
constexpr std::uint32_t kUnpooled = kClassCount;
// What malloc guarantees, and what Bullet asks for nearly always.
constexpr std::size_t kNaturalAlignment = 16;

// Sits right before every block handed to Bullet, so a free (which gives no size) finds its
// list, and an unpooled block its malloc address.
struct alignas(kNaturalAlignment) Header {
    void* base;
    std::uint32_t sizeClass;
};

struct IdleBlock {
    IdleBlock* next;
};

constinit std::array<IdleBlock*, kClassCount> idleLists{};
constinit std::size_t idleCount = 0;
constinit bool installed = false;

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

void* Malloc(std::size_t size) {
    void* base = std::malloc(size);
    if (!base) throw std::bad_alloc();
    return base;
}

void* Place(void* base, std::size_t alignment, std::uint32_t sizeClass) {
    const auto address = reinterpret_cast<std::uintptr_t>(base) + sizeof(Header);
    void* block = reinterpret_cast<void*>((address + alignment - 1) & ~(alignment - 1));
    HeaderOf(block) = Header{base, sizeClass};
    return block;
}

void* Allocate(std::size_t size, int alignment) {
    const std::size_t align = std::max(static_cast<std::size_t>(alignment), kNaturalAlignment);
    const std::uint32_t sizeClass = ClassOf(size);
    if (sizeClass >= kClassCount || align > kNaturalAlignment)
        return Place(Malloc(sizeof(Header) + size + align), align, kUnpooled);
    if (IdleBlock* idle = idleLists[sizeClass]) {
        ASAN_UNPOISON_MEMORY_REGION(idle, BlockSize(sizeClass));
        idleLists[sizeClass] = idle->next;
        --idleCount;
        return idle;
    }
    return Place(Malloc(sizeof(Header) + BlockSize(sizeClass)), kNaturalAlignment, sizeClass);
}

void Release(void* block) {
    if (!block) return;
    const Header header = HeaderOf(block);
    if (header.sizeClass == kUnpooled) {
        std::free(header.base);
        return;
    }
    auto* idle = static_cast<IdleBlock*>(block);
    idle->next = idleLists[header.sizeClass];
    idleLists[header.sizeClass] = idle;
    ++idleCount;
    // An idle block is off limits until it is handed out again, so the sanitizer build still
    // catches Bullet touching memory it freed. Its link stays readable: the leak checker does
    // not follow pointers through poisoned memory, and would take the rest of the list for leaks.
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(idle) + sizeof(IdleBlock),
                              BlockSize(header.sizeClass) - sizeof(IdleBlock));
}

// Before main, so that no Bullet block in the process comes from another allocator.
const bool installedBeforeMain = (BulletBlockPool::Install(), true);

}  // namespace

namespace BulletBlockPool {
void Install() {
    if (installed) return;
    btAlignedAllocSetCustomAligned(&Allocate, &Release);
    installed = true;
}

std::size_t IdleBlockCount() {
    return idleCount;
}
}  // namespace BulletBlockPool
