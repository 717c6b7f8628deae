#include "engine/physics/BulletBlockPool.h"

#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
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
