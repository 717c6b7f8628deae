#include "game/audio/FeedbackClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/audio/ClipLibrary.h"
#include "tests/support/ClipSamples.h"

namespace {

// Each answers a moment of play: short, as loud as the other effects, no click at the start
// and rung out by the end, under the name the game asks for.
TEST(FeedbackClipsTest, EachIsShortStartsSoftlyDiesAwayAndIsRegisteredUnderItsName) {
    Scene scene;
    ClipLibrary& clips = scene.System<ClipLibrary>();
    RegisterFeedbackClips(clips);
    const std::pair<std::string_view, std::shared_ptr<const AudioClip>> cases[] = {
        {FeedbackSound::Buy, SynthesizeBuy()},           {FeedbackSound::Unlock, SynthesizeUnlock()},
        {FeedbackSound::Hire, SynthesizeHire()},         {FeedbackSound::Upgrade, SynthesizeUpgrade()},
        {FeedbackSound::Overheat, SynthesizeOverheat()},
    };
    for (const auto& [name, clip] : cases) {
        const std::vector<float>& samples = SamplesOf(*clip);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.1f) << name;
        EXPECT_LT(clip->Length(), 0.7f) << name;
        EXPECT_NEAR(Peak(samples), 0.6f, 1e-4f) << name;
        EXPECT_LT(std::abs(samples.front()), 0.01f) << name << ": no click at the start";
        const std::vector<float> tail(samples.end() - 50, samples.end());
        EXPECT_LT(Peak(tail), 0.02f) << name << ": rung out by the end";
        ASSERT_TRUE(clips.Find(name)) << name;
        EXPECT_EQ(SamplesOf(*clips.Find(name)), samples) << name << ": the same every time";
    }
}

}  // namespace
