#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/nav/NavTestScene.h"
#include "tests/support/AllocationCounter.h"

// Twenty agents going back and forth past a wall: half re-aim every frame (reset, then the
// same destination), half pick the other end when they arrive, one is stopped and released.
TEST(NavAgentAllocationTest, SteadyStateFramesAllocateNothing) {
    NavTestScene t;
    ASSERT_TRUE(t.Bake({NavBox{glm::vec3(0), glm::vec3(1, 1, 6), 0.0f}}).Ok());
    std::vector<NavAgent*> agents;
    std::vector<glm::vec3> goals;
    for (int i = 0; i < 20; ++i) {
        const float z = -14.0f + 1.5f * static_cast<float>(i);
        agents.push_back(&t.AddAgent({i % 2 ? 12.0f : -12.0f, 0, z}));
        goals.emplace_back(i % 2 ? -12.0f : 12.0f, 0, z);
        agents.back()->SetDestination(goals.back());
    }
    const auto frame = [&](int n) {
        for (std::size_t i = 0; i < agents.size(); ++i) {
            NavAgent& agent = *agents[i];
            if (!agent.HasPath()) goals[i].x = -goals[i].x;
            if (i % 2 == 0) agent.ResetPath();
            agent.SetDestination(goals[i]);
        }
        agents[3]->SetStopped(n % 120 < 30);
        t.scene.Frame(NavTestScene::kFrame);
    };
    for (int n = 0; n < 240; ++n) frame(n);

    const std::uint64_t before = AllocationCounter::NewCount();
    const DetourAllocationCount detour;
    for (int n = 0; n < 600; ++n) frame(n);
    EXPECT_EQ(AllocationCounter::NewCount() - before, 0u);
    EXPECT_EQ(detour.Count(), 0u);
}
