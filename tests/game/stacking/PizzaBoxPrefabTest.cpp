/*
 * Builds pizza boxes the way the game asks for them, by looking up a registered builder by name
 * and calling it with a scene and a parent. The finished object is then inspected for its
 * identity, its stacking component, its two visible parts and the mesh its copies share.
 */
#include "game/stacking/PizzaBoxPrefab.h"

#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PrefabFactory.h"
#include "game/core/PrefabIds.h"
#include "game/stacking/StackableBase.h"

TEST(PizzaBoxPrefabTest, BuildsAStackableBoxWithACardboardBodyAndAColouredLid) {
    PrefabFactory factory;
    RegisterPizzaBoxPrefab(factory);
    const PrefabFactory::Builder* builder = factory.Find("PizzaBox");
    ASSERT_NE(builder, nullptr);

    Scene scene;
    GameObject& parent = scene.CreateObject("Pool");
    GameObject& box = (*builder)(scene, parent.transform());

    EXPECT_EQ(box.transform().Parent(), &parent.transform());
    ASSERT_NE(box.GetComponent<OPrefabInfo>(), nullptr);
    EXPECT_EQ(box.GetComponent<OPrefabInfo>()->prefabID, PrefabIds::PizzaBox);
    EXPECT_NE(box.GetComponent<StackableBase>(), nullptr);

    Transform* body = box.transform().Find("Box");
    Transform* lid = box.transform().Find("Lid");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(lid, nullptr);
    // Components are asserted before they are dereferenced, here and in the colour and mesh
    // comparisons further down, so a missing one ends the test with a message and not a crash.
    for (Transform* part : {body, lid}) {
        ASSERT_NE(part->gameObject().GetComponent<MeshFilter>(), nullptr);
        EXPECT_NE(part->gameObject().GetComponent<MeshFilter>()->SharedMesh(), nullptr);
        ASSERT_NE(part->gameObject().GetComponent<MeshRenderer>(), nullptr);
    }
    EXPECT_GT(lid->LocalPosition().y, 0.0f) << "the lid sits on top";
    EXPECT_NE(lid->gameObject().GetComponent<MeshRenderer>()->SharedMaterial()->color,
              body->gameObject().GetComponent<MeshRenderer>()->SharedMaterial()->color);

    // A second box from the same builder must point at the very same mesh object; an equal but
    // separate mesh would fail this pointer comparison.
    GameObject& another = (*builder)(scene, parent.transform());
    EXPECT_EQ(another.transform().Find("Box")->gameObject().GetComponent<MeshFilter>()->SharedMesh(),
              body->gameObject().GetComponent<MeshFilter>()->SharedMesh())
        << "copies share one look";
}
