/*
 * Checks how the pool creates, hands out, takes back and adds copies of its templates. Build
 * registers a counting builder for each kind, lists the kinds with their sizes and initializes the
 * pool; the tests then follow the order of the idle copies in `pooledObjects`. A copy leaves that
 * list when it is requested and joins it again at the back when it is returned.
 */
#include "game/core/PoolManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PrefabFactory.h"

namespace {
// A pool of two kinds built from counting builders, under its own parent object.
struct PoolFixture : ::testing::Test {
    // Declared first because the two references below are initialized from objects created in it.
    Scene scene;
    GameObject& poolParent = scene.CreateObject("Pool");
    PoolManager& pool = scene.CreateObject("GameManager").AddComponent<PoolManager>();
    PrefabFactory templates;
    // Counts the copies of all kinds together and numbers their names, so a name tells when a copy
    // was made.
    int built = 0;

    // Each pair is a prefab id and the number of copies made up front.
    void Build(const std::vector<std::pair<int, int>>& kinds, int extendSize) {
        for (const auto& [kind, size] : kinds) {
            const std::string name = "Kind" + std::to_string(kind);
            // Captured under a name of its own: clang 14 captures no structured binding.
            templates.Register(name, kind, [this, id = kind](Scene& s, Transform& parent) -> GameObject& {
                return CreatePrefabRoot(s, parent, id, "copy" + std::to_string(built++));
            });
            pool.prefabData.PrefabDataList.push_back({kind, name, size});
        }
        // Everything the pool works with has to be set before Initialize, which already builds the
        // first copies.
        pool.templates = &templates;
        pool.poolParent = &poolParent.transform();
        pool.extendSize = extendSize;
        pool.Initialize();
    }
};
}  // namespace

TEST_F(PoolFixture, CreatesIdleInactiveCopiesUnderThePoolParentInListOrder) {
    Build({{2, 2}, {3, 1}}, 1);
    ASSERT_EQ(pool.pooledObjects.size(), 3u);
    EXPECT_EQ(pool.pooledObjects[0]->prefabID, 2);
    EXPECT_EQ(pool.pooledObjects[1]->prefabID, 2);
    EXPECT_EQ(pool.pooledObjects[2]->prefabID, 3);
    for (OPrefabInfo* info : pool.pooledObjects) {
        EXPECT_FALSE(info->gameObject().ActiveSelf());
        EXPECT_EQ(info->transform().Parent(), &poolParent.transform());
    }
}

TEST_F(PoolFixture, HandsOutTheOldestIdleCopyAndTakesReturnsAtTheBack) {
    Build({{2, 2}, {3, 1}}, 1);
    OPrefabInfo* first = pool.pooledObjects[0];
    OPrefabInfo* second = pool.pooledObjects[1];
    OPrefabInfo& taken = pool.GetFromPool(2);
    EXPECT_EQ(&taken, first);
    EXPECT_FALSE(taken.gameObject().ActiveSelf()) << "the caller activates it";
    EXPECT_EQ(taken.transform().Parent(), &poolParent.transform());

    GameObject& level = scene.CreateObject("Level");
    // Moves and activates the copy as a user of the pool would, so that the return has both
    // changes to undo.
    taken.transform().SetParent(&level.transform());
    taken.gameObject().SetActive(true);
    pool.RePoolObject(taken);
    EXPECT_EQ(pool.pooledObjects.back(), first);
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_EQ(first->transform().Parent(), &poolParent.transform());
    // The idle list went from second, kind 3 to second, kind 3, first, so the next request for
    // kind 2 finds `second`.
    EXPECT_EQ(&pool.GetFromPool(2), second) << "the returned copy waits behind the older one";
}

TEST_F(PoolFixture, AKindOfSizeZeroIsCreatedOnFirstRequestWithTheLogLine) {
    Build({{2, 1}, {7, 0}}, 3);
    // The single copy of kind 2; size 0 builds nothing.
    EXPECT_EQ(built, 1);
    OPrefabInfo& guest = pool.GetFromPool(7);
    EXPECT_EQ(guest.prefabID, 7);
    // 1 + 3 = 4: the request builds copy1 to copy3, hands out copy1 and leaves two idle.
    EXPECT_EQ(built, 4);
    ASSERT_FALSE(scene.GetLog().Lines().empty());
    EXPECT_EQ(scene.GetLog().Lines().back(), "No object in pool with id : 7. Extending pool by 3.");
    const auto idleGuests = std::count_if(pool.pooledObjects.begin(), pool.pooledObjects.end(),
                                          [](OPrefabInfo* info) { return info->prefabID == 7; });
    EXPECT_EQ(idleGuests, 2);
    EXPECT_EQ(guest.gameObject().Name(), "copy1") << "the first new copy is the result";
}

TEST_F(PoolFixture, ReturningAnIdleCopyAgainIsRefused) {
    Build({{3, 1}}, 1);
    OPrefabInfo& money = pool.GetFromPool(3);
    pool.RePoolObject(money);
    EXPECT_THROW(pool.RePoolObject(money), std::logic_error);
    // The refused return must not have listed the copy twice, or two later requests would share
    // one object.
    EXPECT_EQ(pool.pooledObjects.size(), 1u);
}

TEST_F(PoolFixture, AskingForAnIdWithoutTemplateIsRefused) {
    Build({{3, 1}}, 1);
    // Without a template the pool cannot extend itself, so the request throws.
    EXPECT_THROW(pool.GetFromPool(9), std::logic_error);
}
