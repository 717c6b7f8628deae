#include "engine/physics/BulletBlockPool.h"

#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

bool AlignedTo(const void* block, std::uintptr_t alignment) {
    return reinterpret_cast<std::uintptr_t>(block) % alignment == 0;
}

// Bullet's blocks come back from the pool: freed ones wait and are handed out again.
TEST(BulletBlockPoolTest, FreedBlocksAreHandedOutAgainForTheSameSize) {
    std::vector<void*> blocks;
    for (int i = 0; i < 8; ++i) blocks.push_back(btAlignedAlloc(100, 16));
    for (void* block : blocks) {
        EXPECT_TRUE(AlignedTo(block, 16));
        std::memset(block, 0xAB, 100);  // the whole size is usable
    }
    const std::size_t idle = BulletBlockPool::IdleBlockCount();
    for (void* block : blocks) btAlignedFree(block);
    EXPECT_EQ(BulletBlockPool::IdleBlockCount(), idle + blocks.size());

    std::vector<void*> again;
    for (std::size_t i = 0; i < blocks.size(); ++i) again.push_back(btAlignedAlloc(90, 16));
    EXPECT_EQ(BulletBlockPool::IdleBlockCount(), idle);
    std::ranges::sort(blocks);
    std::ranges::sort(again);
    EXPECT_EQ(again, blocks);
    for (void* block : again) btAlignedFree(block);
}

// Odd alignments and blocks too large to keep bypass the lists and are returned to malloc.
TEST(BulletBlockPoolTest, WideAlignmentsAndLargeBlocksAreServedAndNotKept) {
    struct Request {
        std::size_t size;
        int alignment;
    };
    for (const Request request : {Request{48, 64}, Request{24, 128}, Request{4u << 20, 16}}) {
        void* block = btAlignedAlloc(request.size, request.alignment);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(AlignedTo(block, static_cast<std::uintptr_t>(request.alignment))) << request.size;
        std::memset(block, 0xCD, request.size);
        const std::size_t idle = BulletBlockPool::IdleBlockCount();
        btAlignedFree(block);
        EXPECT_EQ(BulletBlockPool::IdleBlockCount(), idle) << request.size;
    }
}

}  // namespace

// An upstream that hands out addresses 8 bytes past a 16-byte boundary, as wasm32's malloc
// may, from a fixed arena; it remembers the extent of each allocation.
struct EightAlignedArena {
    struct Extent {
        std::uintptr_t begin;
        std::uintptr_t end;
    };
    alignas(16) static inline std::array<unsigned char, 1u << 20> bytes{};
    static inline std::size_t used = 0;
    static inline std::vector<Extent> extents;

    static void* Allocate(std::size_t size) {
        used = (used + 15) / 16 * 16 + 8;
        if (used + size > bytes.size()) throw std::bad_alloc();
        void* base = bytes.data() + used;
        used += size;
        const auto begin = reinterpret_cast<std::uintptr_t>(base);
        extents.push_back({begin, begin + size});
        return base;
    }
    static void Release(void*) {}
};

// Whatever the upstream's alignment, every block is aligned and lies, whole, inside the memory
// the upstream gave for it: a block of a pooled size may be filled to its full class size.
TEST(BulletBlockPoolTest, BlocksStayInsideUpstreamMemoryThatIsAlignedTo8Only) {
    struct Request {
        std::size_t size;
        std::size_t alignment;
    };
    BulletBlockPool::Pool pool{{&EightAlignedArena::Allocate, &EightAlignedArena::Release}};
    for (const Request request :
         {Request{16, 16}, Request{128, 16}, Request{4096, 16}, Request{48, 64}, Request{1u << 19, 16}}) {
        EightAlignedArena::extents.clear();
        void* block = pool.Allocate(request.size, request.alignment);
        ASSERT_EQ(EightAlignedArena::extents.size(), 1u) << request.size;
        const auto extent = EightAlignedArena::extents.front();
        ASSERT_EQ(extent.begin % 16, 8u);
        const auto begin = reinterpret_cast<std::uintptr_t>(block);
        EXPECT_TRUE(AlignedTo(block, request.alignment)) << request.size;
        EXPECT_GE(begin, extent.begin) << request.size;
        EXPECT_LE(begin + request.size, extent.end) << request.size;
        pool.Release(block);
    }
}
