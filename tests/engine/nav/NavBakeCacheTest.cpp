/*
 * Checks that baked meshes are stored under a key made from the bake input, read back by a later
 * bake, and replaced when unreadable or when a refresh is asked for. The fixture gives a test its
 * own temporary folder and one standard input; worlds in separate NavTestScene objects share just
 * the folders, so a mesh can pass between them only through disk. To tell a read from a fresh
 * bake, two tests plant a smaller ground's mesh under the standard input's key and probe a point
 * that only the larger ground covers.
 */
#include "engine/nav/NavBakeCache.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/nav/NavMeshBaker.h"
#include "tests/engine/nav/NavTestScene.h"

namespace {

class NavBakeCacheTest : public testing::Test {
  protected:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nav-cache-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
        // pattern then holds the real path. It returns null on failure.
        return mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("mkdtemp failed");
    }
    ~NavBakeCacheTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = MakeFolder();
    NavBakeInput input = NavTestScene::Ground(20.0f, {NavBox{glm::vec3(-8, 0, 0), glm::vec3(2, 1, 2), 0.0f}});
};

TEST_F(NavBakeCacheTest, KeyChangesWithEveryBakeValue) {
    const std::uint64_t key = NavBakeCache::KeyOf(input);
    EXPECT_EQ(NavBakeCache::KeyOf(input), key);
    // Each copy differs from input in a single value, so an equal key points straight at the value
    // that was left out.
    NavBakeInput moved = input;
    moved.obstacles[0].center.x += 0.01f;
    NavBakeInput finer = input;
    finer.cellSize *= 0.5f;
    NavBakeInput wider = input;
    wider.agentRadius += 0.1f;
    for (const NavBakeInput& other : {moved, finer, wider}) EXPECT_NE(NavBakeCache::KeyOf(other), key);
}

TEST_F(NavBakeCacheTest, ASecondBakeReadsTheSameMeshFromTheCache) {
    NavTestScene baking;
    baking.world.UseBakeCache(folder);
    const NavBakeResult baked = baking.world.Bake(input);
    ASSERT_TRUE(baked.Ok()) << baked.error;
    // A separate cache object finds the entry, which shows that the first bake wrote it to the
    // folder.
    const auto tile = NavBakeCache(folder).Load(NavBakeCache::KeyOf(input));
    ASSERT_TRUE(tile);

    NavTestScene loading;
    loading.world.UseBakeCache(folder);
    const NavBakeResult loaded = loading.world.Bake(input);
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    EXPECT_EQ(loaded.polygonCount, baked.polygonCount);
    // The box covers x from -10 to -6 and is widened by the agent radius, so nothing walkable lies
    // within 1.0 of its centre. The obstacle must have survived the round trip.
    EXPECT_FALSE(loading.world.SamplePosition(glm::vec3(-8, 0, 0), 1.0f));
    EXPECT_TRUE(loading.world.SamplePosition(glm::vec3(0, 0, -10), 0.3f));
}

TEST_F(NavBakeCacheTest, ACorruptCacheFileIsBakedAgainAndReplaced) {
    const std::uint64_t key = NavBakeCache::KeyOf(input);
    NavBakeCache(folder).Store(key, {'n', 'o', 't', ' ', 'a', ' ', 't', 'i', 'l', 'e'});
    // The cache hands back whatever bytes it was given; it is the decoding in NavMeshBaker that
    // rejects them.
    EXPECT_FALSE(NavMeshBaker::Load(*NavBakeCache(folder).Load(key)).result.Ok());

    NavTestScene t;
    t.world.UseBakeCache(folder);
    const NavBakeResult result = t.world.Bake(input);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_TRUE(NavMeshBaker::Load(*NavBakeCache(folder).Load(key)).result.Ok());
}

// A first start measured on a machine that baked the town before: the file is not read (here it
// holds another town's mesh under this key) but is replaced, so the next start reads it.
TEST_F(NavBakeCacheTest, ARefreshingBakeIgnoresTheFileAndLeavesItsOwnMesh) {
    const std::uint64_t key = NavBakeCache::KeyOf(input);
    // A ground of 6 does not reach z = -15 and the standard one of 20 does, so sampling there
    // tells which mesh is installed.
    const BakedNavMesh other = NavMeshBaker::Bake(NavTestScene::Ground(6.0f));
    ASSERT_TRUE(other.result.Ok());
    NavBakeCache(folder).Store(key, other.tile);

    NavTestScene refreshing;
    refreshing.world.RefreshBakeCache(folder);
    ASSERT_TRUE(refreshing.world.Bake(input).Ok());
    EXPECT_TRUE(refreshing.world.SamplePosition(glm::vec3(0, 0, -15), 0.3f)) << "its own, larger ground";

    NavTestScene loading;
    loading.world.UseBakeCache(folder);
    ASSERT_TRUE(loading.world.Bake(input).Ok());
    EXPECT_TRUE(loading.world.SamplePosition(glm::vec3(0, 0, -15), 0.3f));
    // Comparing the bytes also relies on two bakes of the same input giving identical tiles.
    EXPECT_EQ(NavBakeCache(folder).Load(key), NavMeshBaker::Bake(input).tile);
}

// The build bakes the shipped town into a folder of its own. A start whose cache has no mesh
// reads it from there (here it holds another town's mesh under this key, so the read shows); a
// refreshing bake ignores it; another town is baked into the cache, never into that folder.
TEST_F(NavBakeCacheTest, AStartWithoutACachedMeshReadsTheOneShippedWithTheBuild) {
    const std::filesystem::path shipped = MakeFolder();
    const BakedNavMesh other = NavMeshBaker::Bake(NavTestScene::Ground(6.0f));
    ASSERT_TRUE(other.result.Ok());
    NavBakeCache(shipped).Store(NavBakeCache::KeyOf(input), other.tile);

    NavTestScene reading;
    // The cache folder is still empty here, so the lookup falls through to the shipped folder.
    reading.world.UseBakeCache(folder);
    reading.world.UseShippedBakes(shipped);
    ASSERT_TRUE(reading.world.Bake(input).Ok());
    EXPECT_FALSE(reading.world.SamplePosition(glm::vec3(0, 0, -15), 0.3f)) << "the shipped, smaller ground";

    NavTestScene refreshing;
    refreshing.world.RefreshBakeCache(folder);
    refreshing.world.UseShippedBakes(shipped);
    ASSERT_TRUE(refreshing.world.Bake(input).Ok());
    EXPECT_TRUE(refreshing.world.SamplePosition(glm::vec3(0, 0, -15), 0.3f)) << "its own, larger ground";

    // Neither folder holds this size, so the world has to bake it, and the two loads below show
    // where the result went.
    const NavBakeInput town = NavTestScene::Ground(12.0f);
    NavTestScene unshipped;
    unshipped.world.UseBakeCache(folder);
    unshipped.world.UseShippedBakes(shipped);
    ASSERT_TRUE(unshipped.world.Bake(town).Ok());
    EXPECT_TRUE(NavBakeCache(folder).Load(NavBakeCache::KeyOf(town)));
    EXPECT_FALSE(NavBakeCache(shipped).Load(NavBakeCache::KeyOf(town)));
    // The fixture's destructor removes its own folder, not this second one.
    std::filesystem::remove_all(shipped);
}

}  // namespace
