#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Records every lifecycle call into a shared journal.
struct Probe : Component {
    std::vector<std::string>* journal;
    std::string id;
    Probe(std::vector<std::string>& j, std::string name)
        : Component(Ticks::Fixed | Ticks::Update | Ticks::Late), journal(&j), id(std::move(name)) {}
    void Awake() override { journal->push_back(id + ":awake"); }
    void OnEnable() override { journal->push_back(id + ":enable"); }
    void Start() override { journal->push_back(id + ":start"); }
    void FixedUpdate() override { journal->push_back(id + ":fixed"); }
    void Update() override { journal->push_back(id + ":update"); }
    void LateUpdate() override { journal->push_back(id + ":late"); }
    void OnDisable() override { journal->push_back(id + ":disable"); }
    void OnDestroy() override { journal->push_back(id + ":destroy"); }
};
}  // namespace

TEST(SceneTest, LifecycleAndTickOrder) {
    std::vector<std::string> journal;  // outlives the scene, which reports OnDestroy into it
    Scene scene;
    GameObject& a = scene.CreateObject("A");
    a.AddComponent<Probe>(journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable"}));
    journal.clear();
    scene.Frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "a:fixed", "a:update", "a:late"}));
}

TEST(SceneTest, PhysicsTicksCatchUpWithFrameTime) {
    std::vector<std::string> journal;  // outlives the scene, which reports OnDestroy into it
    Scene scene;
    scene.CreateObject("A").AddComponent<Probe>(journal, "a");
    auto fixedCount = [&] { return std::count(journal.begin(), journal.end(), "a:fixed"); };
    // 60 frames of 1/60 s = 1 s = exactly 50 steps of 0.02 s, some frames with none.
    int framesWithoutStep = 0;
    for (int i = 0; i < 60; ++i) {
        const auto before = fixedCount();
        scene.Frame(kFrame);
        if (fixedCount() == before) ++framesWithoutStep;
    }
    EXPECT_EQ(fixedCount(), 50);
    EXPECT_EQ(framesWithoutStep, 10);
    journal.clear();
    scene.Frame(0.1f);  // a long frame runs several steps before the frame tick
    EXPECT_EQ(fixedCount(), 5);
    EXPECT_EQ(journal.back(), "a:late");
}

TEST(SceneTest, DeactivationDisablesSubtreeAndReactivationEnables) {
    std::vector<std::string> journal;  // outlives the scene, which reports OnDestroy into it
    Scene scene;
    GameObject& parent = scene.CreateObject("P");
    GameObject& child = scene.CreateObject("C", &parent.transform());
    child.AddComponent<Probe>(journal, "c");
    journal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    scene.Frame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:disable"}));
    journal.clear();
    parent.SetActive(true);
    scene.Frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:enable", "c:start", "c:fixed", "c:update", "c:late"}));
}

TEST(SceneTest, AwakeWaitsForFirstActivation) {
    std::vector<std::string> journal;  // outlives the scene, which reports OnDestroy into it
    Scene scene;
    GameObject& a = scene.CreateObject("A");
    a.SetActive(false);
    a.AddComponent<Probe>(journal, "a");
    EXPECT_TRUE(journal.empty());
    a.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable"}));
}

TEST(SceneTest, DestroyIsDeferredToEndOfFrame) {
    std::vector<std::string> journal;  // outlives the scene, which reports OnDestroy into it
    Scene scene;
    GameObject& a = scene.CreateObject("A");
    scene.CreateObject("Child", &a.transform()).AddComponent<Probe>(journal, "c");
    journal.clear();
    scene.Destroy(a);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:disable"}));
    EXPECT_EQ(scene.Objects().size(), 2u);
    scene.Frame(kFrame);
    EXPECT_EQ(journal.back(), "c:destroy");
    EXPECT_TRUE(scene.Objects().empty());
    EXPECT_EQ(scene.Find("A"), nullptr);
}

// A component that takes itself off its object in its own frame tick, with a routine running.
struct SelfRemover : Component {
    std::vector<std::string>* journal;
    explicit SelfRemover(std::vector<std::string>& j) : Component(Ticks::Update), journal(&j) {}
    void Start() override {
        StartRoutine([](std::vector<std::string>* j) -> Routine {
            for (;;) {
                j->push_back("routine");
                co_await WaitFrame{};
            }
        }(journal));
    }
    void Update() override {
        journal->push_back("update");
        gameObject().RemoveComponent(*this);
        journal->push_back("still here until the frame ends");
    }
    void OnDisable() override { journal->push_back("disable"); }
    void OnDestroy() override { journal->push_back("destroy"); }
};

TEST(SceneTest, RemovedComponentStopsAtOnceAndIsFreedAtFrameEnd) {
    std::vector<std::string> journal;
    std::vector<std::string> otherJournal;
    Scene scene;
    GameObject& a = scene.CreateObject("A");
    Probe& probe = a.AddComponent<Probe>(journal, "p");
    scene.Frame(kFrame);
    journal.clear();
    a.RemoveComponent(probe);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:disable", "p:destroy"}));
    EXPECT_EQ(a.GetComponent<Probe>(), nullptr);
    journal.clear();
    scene.Frame(kFrame);
    EXPECT_TRUE(journal.empty());
    Probe& other = scene.CreateObject("B").AddComponent<Probe>(otherJournal, "b");
    EXPECT_THROW(a.RemoveComponent(other), std::logic_error);

    a.AddComponent<SelfRemover>(journal);
    journal.clear();
    scene.Frame(kFrame);  // starts it; its routine runs up to its first wait
    scene.Frame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"routine", "update", "disable", "destroy",
                                                 "still here until the frame ends"}));
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
    a.SetActive(false);
    a.SetActive(true);
    EXPECT_TRUE(a.Components().empty());
}

TEST(SceneTest, ComponentLookupInParentsAndChildren) {
    std::vector<std::string> journal;  // outlives the scene, which reports OnDestroy into it
    Scene scene;
    GameObject& root = scene.CreateObject("Root");
    Probe& rootProbe = root.AddComponent<Probe>(journal, "r");
    GameObject& mid = scene.CreateObject("Mid", &root.transform());
    GameObject& leaf = scene.CreateObject("Leaf", &mid.transform());
    Probe& leafProbe = leaf.AddComponent<Probe>(journal, "l");
    EXPECT_EQ(leaf.GetComponentInParent<Probe>(), &leafProbe);
    EXPECT_EQ(mid.GetComponentInParent<Probe>(), &rootProbe);
    EXPECT_EQ(mid.GetComponentInChildren<Probe>(), &leafProbe);
    leaf.SetActive(false);
    EXPECT_EQ(mid.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(mid.GetComponentInChildren<Probe>(true), &leafProbe);
    EXPECT_EQ(root.transform().Find("Leaf"), &leaf.transform());
}

// Components that leave before their first frame, freed or not, must not start; the others
// start once each, in the order they last came alive.
TEST(SceneTest, ComponentsThatLeaveBeforeTheFirstFrameDoNotStart) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& a = scene.CreateObject("A");
    Probe& first = a.AddComponent<Probe>(journal, "first");
    Probe& removed = a.AddComponent<Probe>(journal, "removed");
    GameObject& doomed = scene.CreateObject("Doomed");
    doomed.AddComponent<Probe>(journal, "destroyed");
    Probe& toggled = a.AddComponent<Probe>(journal, "toggled");
    a.AddComponent<Probe>(journal, "last");
    toggled.SetEnabled(false);
    toggled.SetEnabled(true);  // alive again after "last"
    first.SetEnabled(false);   // never alive at the frame
    a.RemoveComponent(removed);
    scene.Destroy(doomed);
    const auto starts = [&journal] {
        std::vector<std::string> started;
        for (const std::string& entry : journal)
            if (entry.ends_with(":start")) started.push_back(entry);
        journal.clear();
        return started;
    };
    scene.Frame(kFrame);  // frees the removed component and the destroyed object
    EXPECT_EQ(starts(), (std::vector<std::string>{"last:start", "toggled:start"}));
    first.SetEnabled(true);
    scene.Frame(kFrame);
    EXPECT_EQ(starts(), (std::vector<std::string>{"first:start"}));
}
