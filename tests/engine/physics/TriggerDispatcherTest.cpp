#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <ostream>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

// The events of a scenario in three acts of `steps` steps, with `turn(true)` before the second
// and `turn(false)` before the third. The reference run adds a handler before each step, so no
// answer from an earlier step can stand in for a test there.
std::vector<std::string> PlayInThreeActs(PhysicsTestScene& t, bool everyPairTested, int steps,
                                         const std::function<void(bool)>& turn) {
    GameObject& bystander = t.Object("Bystander", {50, 50, 50});
    const auto act = [&] {
        for (int i = 0; i < steps; ++i) {
            if (everyPairTested) t.Listen(bystander);
            t.Steps(1);
        }
    };
    act();
    turn(true);
    act();
    turn(false);
    act();
    return t.TakeLog();
}

// A walker that stands for a while outside a zone (as built), is brought into it by one kind of
// change, stands there, and is taken out by the same kind of change. Whatever the pass keeps of a
// pair whose sides stood still, each change must be seen as one.
struct Rig {
    GameObject* zone = nullptr;
    GameObject* walker = nullptr;
    GameObject* part = nullptr;  // a second collider on a child of the walker, where there is one
    Collider* collider = nullptr;
};

struct Change {
    const char* name;
    const char* mover;  // the object whose collider goes in and out
    std::function<void(PhysicsTestScene&, Rig&)> build;
    std::function<void(Rig&, bool inside)> place;
};
void PrintTo(const Change& value, std::ostream* out) {
    *out << value.name;
}

// Zone: a 2-unit trigger box at the origin. The walker stands by its corner, where their bounds
// overlap whether or not their shapes do: the pair stays in the broadphase all through.
const glm::vec3 kOut(1.4f, 1.4f, 0);  // a half-unit ball here misses the corner
const glm::vec3 kIn(1.3f, 1.3f, 0);

void KinematicBall(PhysicsTestScene& t, Rig& rig) {
    rig.walker = &t.Ball("Walker", kOut, true);
    rig.collider = rig.walker->GetComponent<Collider>();
}

// A part on a child of the walker, at the walker's place; the walker's own ball never touches.
void BodyWithPart(PhysicsTestScene& t, Rig& rig, bool trigger) {
    rig.walker = &t.Object("Walker", kOut);
    rig.walker->AddComponent<RigidBody>(1.0f).SetKinematic(true);
    if (!trigger) rig.walker->AddComponent<SphereCollider>(0.5f);
    rig.part = &t.Object("Part", kOut, &rig.walker->transform());
    rig.part->AddComponent<SphereCollider>(0.5f).SetTrigger(trigger);
}

glm::quat TurnedZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

const Change kChanges[] = {
    {"KinematicTeleported", "Walker", KinematicBall,
     [](Rig& rig, bool inside) { rig.walker->transform().SetPosition(inside ? kIn : kOut); }},
    {"ZoneMoved", "Walker", KinematicBall,
     [](Rig& rig, bool inside) { rig.zone->transform().SetPosition(inside ? kOut - kIn : glm::vec3(0)); }},
    // A rod along the corner's diagonal reaches into the zone; across it, it passes by.
    {"Turned", "Walker",
     [](PhysicsTestScene& t, Rig& rig) {
         rig.walker = &t.Object("Walker", {1.6f, 1.6f, 0});
         rig.walker->transform().SetRotation(TurnedZ(-45));
         rig.collider = &rig.walker->AddComponent<BoxCollider>(glm::vec3(3, 0.2f, 0.2f));
         rig.walker->AddComponent<RigidBody>(1.0f).SetKinematic(true);
     },
     [](Rig& rig, bool inside) { rig.walker->transform().SetRotation(TurnedZ(inside ? 45 : -45)); }},
    {"Resized", "Walker", KinematicBall,
     [](Rig& rig, bool inside) {
         static_cast<SphereCollider*>(rig.collider)->SetRadius(inside ? 0.65f : 0.5f);
     }},
    {"Recentred", "Walker", KinematicBall,
     [](Rig& rig, bool inside) { rig.collider->SetCenter(inside ? kIn - kOut : glm::vec3(0)); }},
    {"Rescaled", "Walker", KinematicBall,
     [](Rig& rig, bool inside) { rig.walker->transform().SetLocalScale(glm::vec3(inside ? 1.3f : 1.0f)); }},
    {"MovedWhileDisabled", "Walker", KinematicBall,
     [](Rig& rig, bool inside) {
         rig.collider->SetEnabled(false);
         rig.walker->transform().SetPosition(inside ? kIn : kOut);
         rig.collider->SetEnabled(true);
     }},
    {"PartMovedInItsBody", "Part", [](PhysicsTestScene& t, Rig& rig) { BodyWithPart(t, rig, false); },
     [](Rig& rig, bool inside) {
         rig.part->transform().SetLocalPosition(inside ? kIn - kOut : glm::vec3(0));
     }},
    {"RiderMovedWithItsBody", "Part", [](PhysicsTestScene& t, Rig& rig) { BodyWithPart(t, rig, true); },
     [](Rig& rig, bool inside) { rig.walker->transform().SetPosition(inside ? kIn : kOut); }},
    // Moved by the step, not by the game: it falls asleep standing, then drifts in and back out.
    {"DynamicPushed", "Walker",
     [](PhysicsTestScene& t, Rig& rig) {
         rig.walker = &t.Ball("Walker", kOut);
         rig.collider = rig.walker->GetComponent<Collider>();
     },
     [](Rig& rig, bool inside) {
         rig.walker->GetComponent<RigidBody>()->SetVelocity(inside ? glm::vec3(-0.5f, -0.5f, 0)
                                                                   : glm::vec3(0.5f, 0.5f, 0));
     }},
    {"DynamicTeleportedAsleep", "Walker",
     [](PhysicsTestScene& t, Rig& rig) {
         rig.walker = &t.Ball("Walker", kOut);
         rig.collider = rig.walker->GetComponent<Collider>();
     },
     [](Rig& rig, bool inside) { rig.walker->transform().SetPosition(inside ? kIn : kOut); }},
};

std::vector<std::string> EventsOf(const Change& change, bool everyPairTested) {
    PhysicsTestScene t;
    Rig rig;
    rig.zone = &t.StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    t.Listen(*rig.zone);
    change.build(t, rig);
    t.Listen(*rig.walker);
    if (rig.part) t.Listen(*rig.part);
    return PlayInThreeActs(t, everyPairTested, 40, [&](bool inside) { change.place(rig, inside); });
}

class TriggerAnswerKeptTest : public ::testing::TestWithParam<Change> {};

TEST_P(TriggerAnswerKeptTest, ChangeIsSeenAsATestOfEveryPairSeesIt) {
    const std::vector<std::string> log = EventsOf(GetParam(), false);
    EXPECT_EQ(log, EventsOf(GetParam(), true));
    const std::string mover = GetParam().mover;
    const auto count = [&](const std::string& entry) { return std::count(log.begin(), log.end(), entry); };
    EXPECT_EQ(count("Zone enter " + mover), 1);
    EXPECT_GE(count("Zone stay " + mover), 20);
    EXPECT_EQ(count("Zone exit " + mover), 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, TriggerAnswerKeptTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A walker standing in a zone that only it listens to, while who hears it changes: its handler
// goes, it or its collider is switched off, or the zone's object is. The pair's poses never
// change, so whatever the pass keeps of its last answers must still follow who hears it.
struct Standing {
    GameObject* zone = nullptr;
    GameObject* walker = nullptr;
    TriggerLog* listener = nullptr;
};

struct Interruption {
    const char* name;
    std::function<void(PhysicsTestScene&, Standing&, bool interrupted)> apply;
    int enters;  // of the walker into the zone, all told
};
void PrintTo(const Interruption& value, std::ostream* out) {
    *out << value.name;
}

const Interruption kInterruptions[] = {
    {"HandlerRemovedAndAddedAgain",
     [](PhysicsTestScene& t, Standing& s, bool interrupted) {
         if (interrupted) {
             s.walker->RemoveComponent(*s.listener);
         } else {
             s.listener = &t.Listen(*s.walker);
         }
     },
     2},
    {"HandlerDisabled",
     [](PhysicsTestScene&, Standing& s, bool interrupted) { s.listener->SetEnabled(!interrupted); }, 1},
    {"ColliderDisabled",
     [](PhysicsTestScene&, Standing& s, bool interrupted) {
         s.walker->GetComponent<Collider>()->SetEnabled(!interrupted);
     },
     2},
    {"WalkerDeactivated",
     [](PhysicsTestScene&, Standing& s, bool interrupted) { s.walker->SetActive(!interrupted); }, 2},
    {"ZoneDeactivated",
     [](PhysicsTestScene&, Standing& s, bool interrupted) { s.zone->SetActive(!interrupted); }, 2},
};

std::vector<std::string> EventsOf(const Interruption& interruption, bool everyPairTested) {
    PhysicsTestScene t;
    Standing s;
    s.zone = &t.StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    s.walker = &t.Ball("Walker", kIn, true);
    s.listener = &t.Listen(*s.walker);
    return PlayInThreeActs(t, everyPairTested, 30,
                           [&](bool interrupted) { interruption.apply(t, s, interrupted); });
}

class TriggerHearingTest : public ::testing::TestWithParam<Interruption> {};

TEST_P(TriggerHearingTest, StandingPairFollowsWhoHearsItAsATestOfEveryPairDoes) {
    const std::vector<std::string> log = EventsOf(GetParam(), false);
    EXPECT_EQ(log, EventsOf(GetParam(), true));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Walker enter Zone"), GetParam().enters);
    EXPECT_GE(std::count(log.begin(), log.end(), "Walker stay Zone"), 40);
}

INSTANTIATE_TEST_SUITE_P(Interruptions, TriggerHearingTest, ::testing::ValuesIn(kInterruptions),
                         [](const auto& info) { return std::string(info.param.name); });

// A body with two parts against a zone: the pair is heard through one part while the other,
// which nobody hears, is not tested. A handler added for that one must see it enter.
TEST(TriggerAnswerKeptTest, HandlerAddedForAnUnheardPartOfAStandingBodySeesItEnter) {
    PhysicsTestScene t;
    t.StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& walker = t.Object("Walker", kOut);
    walker.AddComponent<RigidBody>(1.0f).SetKinematic(true);
    GameObject& heard = t.Object("Heard", kOut, &walker.transform());
    heard.AddComponent<SphereCollider>(0.5f);
    t.Listen(heard);
    GameObject& unheard = t.Object("Unheard", kIn, &walker.transform());
    unheard.AddComponent<SphereCollider>(0.5f);
    t.Steps(10);
    EXPECT_TRUE(t.TakeLog().empty());

    t.Listen(unheard);
    t.Steps(2);

    EXPECT_EQ(t.TakeLog(), (std::vector<std::string>{"Unheard enter Zone", "Unheard stay Zone"}));
}

}  // namespace
