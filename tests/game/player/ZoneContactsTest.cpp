/*
 * Checks how several colliders touching the same zone are folded into one visit: entry is reported
 * for the first contact, exit for the last, and staying once per physics step. Enter, Exit, Stay
 * and NextStep are called by hand with no physics running, so the order of the calls is the whole
 * input.
 */
#include "game/player/ZoneContacts.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"

namespace {
// Two zones; the rider's solid body and its trigger probe both report each of them.
struct ZoneContactsFixture : ::testing::Test {
    Scene scene;
    Collider& shop = scene.CreateObject("Shop").AddComponent<BoxCollider>();
    Collider& building = scene.CreateObject("Building").AddComponent<BoxCollider>();
    ZoneContacts contacts;
};
}  // namespace

TEST_F(ZoneContactsFixture, AZoneIsEnteredByTheFirstColliderAndLeftByTheLast) {
    EXPECT_TRUE(contacts.Enter(shop));
    EXPECT_FALSE(contacts.Enter(shop));
    EXPECT_TRUE(contacts.Enter(building)) << "zones count apart";
    EXPECT_FALSE(contacts.Exit(shop));
    EXPECT_TRUE(contacts.Exit(shop));
    EXPECT_TRUE(contacts.Enter(shop)) << "a new visit";
}

TEST_F(ZoneContactsFixture, EachZoneStaysOncePerPhysicsStep) {
    contacts.Enter(shop);
    contacts.Enter(shop);
    contacts.Enter(building);
    for (int step = 0; step < 3; ++step) {
        // Opens a new step, which lets the first Stay for each zone answer true again.
        contacts.NextStep();
        EXPECT_TRUE(contacts.Stay(shop));
        EXPECT_FALSE(contacts.Stay(shop));
        EXPECT_TRUE(contacts.Stay(building));
    }
}

TEST_F(ZoneContactsFixture, AZoneWhoseEntryWasNeverSeenStillCounts) {
    // No Enter comes first, so Stay has to record the contact itself for the Exit below to close
    // the visit.
    EXPECT_TRUE(contacts.Stay(shop));
    EXPECT_TRUE(contacts.Exit(shop));
}
