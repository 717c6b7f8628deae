/*
 * Builds the two guest templates straight from a PrefabFactory in a bare Scene, with no game
 * running, and checks the finished object: its id, the wiring between its components, its body and
 * the animation states it can play. One parameterised test runs once for each Template row.
 */
#include "game/picnic/PicnicCustomerPrefab.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PrefabFactory.h"
#include "game/picnic/PicnicCustomerAI.h"
#include "game/stacking/Stacker.h"

namespace {
// What a template has to match. The ids and state names are written out as literals, so
// renumbering a prefab or renaming a state fails here.
struct Template {
    const char* name;
    int id;
    bool isMale;
    std::vector<const char*> states;  // walking, at the counter, carrying, eating, waiting
};
}  // namespace

class PicnicCustomerPrefabTest : public ::testing::TestWithParam<Template> {};

TEST_P(PicnicCustomerPrefabTest, AGuestWalksCarriesAndPlaysTheStatesOfItsKind) {
    const Template& expected = GetParam();
    PrefabFactory factory;
    // Registration has to come first, as Find looks the builder up by the template's name.
    RegisterPicnicCustomerPrefabs(factory);
    Scene scene;
    Transform& pool = scene.CreateObject("Pool").transform();
    GameObject& guest = (*factory.Find(expected.name))(scene, pool);

    EXPECT_EQ(guest.GetComponent<OPrefabInfo>()->prefabID, expected.id);
    const PicnicCustomerAI& customer = *guest.GetComponent<PicnicCustomerAI>();
    EXPECT_EQ(customer.isMale, expected.isMale);
    EXPECT_EQ(customer.agent, guest.GetComponent<NavAgent>());
    EXPECT_EQ(customer.stacker, guest.GetComponent<Stacker>());
    EXPECT_EQ(customer.rb, guest.GetComponent<RigidBody>());
    // The comparison above would also hold with null on both sides, so null is ruled out before rb
    // is used.
    ASSERT_NE(customer.rb, nullptr);
    EXPECT_TRUE(customer.rb->IsKinematic());
    const Collider* body = guest.GetComponent<Collider>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->IsTrigger()) << "a solid body the counter's zone can feel";
    EXPECT_EQ(customer.visuals.size(), 3u);
    EXPECT_EQ(customer.stacker->StackHolder()->LocalPosition(), customer.stacksResetLocalPos);
    // The two templates have none of these five names in common; the message tells which one is
    // missing.
    for (const char* state : expected.states) EXPECT_TRUE(customer.animator->HasState(state)) << state;
}

INSTANTIATE_TEST_SUITE_P(Templates, PicnicCustomerPrefabTest,
                         ::testing::Values(Template{"PicnicCustomerA",
                                                    7,
                                                    true,
                                                    {"Pedestrian Walk", "Male Carry Box Idle",
                                                     "Male Carry Box", "SitEat", "Male Idle"}},
                                           Template{"PicnicCustomerB",
                                                    8,
                                                    false,
                                                    {"Female Walk", "Carry Box Idle", "Carry Box",
                                                     "Sitting & Eating Female", "Customer Idle"}}),
                         [](const ::testing::TestParamInfo<Template>& info) {
                             // googletest puts this into the test's name, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });
