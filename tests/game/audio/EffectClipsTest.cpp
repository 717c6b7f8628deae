/*
 * Checks the synthesized coin, pop and music clips by their samples: length, loudness, quiet ends,
 * a loop without a jump, and the same result on each synthesis.
 */
#include "game/audio/EffectClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/support/ClipSamples.h"

namespace {

TEST(EffectClipsTest, EffectsAreShortStartSoftlyAndDieAway) {
    for (const auto& clip : {SynthesizeCoin(), SynthesizePop()}) {
        const std::vector<float>& samples = SamplesOf(*clip);
        EXPECT_GT(clip->Length(), 0.05f) << clip->Name();
        EXPECT_LT(clip->Length(), 0.5f) << clip->Name();
        EXPECT_NEAR(Peak(samples), 0.6f, 1e-4f) << clip->Name();
        EXPECT_LT(std::abs(samples.front()), 0.01f) << clip->Name() << ": no click at the start";
        // The last 50 samples have to stay below 0.02, a thirtieth of the 0.6 peak, so that the
        // clip does not break off audibly.
        const std::vector<float> tail(samples.end() - 50, samples.end());
        EXPECT_LT(Peak(tail), 0.02f) << clip->Name() << ": rung out by the end";
    }
    EXPECT_EQ(SynthesizeCoin()->Name(), "coin");
    EXPECT_EQ(SynthesizePop()->Name(), "pop");
}

TEST(EffectClipsTest, TheMusicLoopIsSoftAndMeetsItsStart) {
    const auto music = SynthesizeMusicLoop();
    const std::vector<float>& samples = SamplesOf(*music);
    EXPECT_EQ(music->Name(), "Music");
    EXPECT_LE(Peak(samples), 0.2f + 1e-4f);
    // The sample after the last one would be the first again: the step across the seam is as
    // small as any step inside the loop.
    float largestStep = 0.0f;
    // Starts at 1 because each step is measured from the sample before it; the seam is then held
    // to the largest step found.
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

TEST(EffectClipsTest, SynthesisIsTheSameEveryTime) {
    // Two separate syntheses are compared with exact float equality, so unseeded noise or state
    // carried from one call to the next would fail here.
    EXPECT_EQ(SamplesOf(*SynthesizeCoin()), SamplesOf(*SynthesizeCoin()));
    EXPECT_EQ(SamplesOf(*SynthesizePop()), SamplesOf(*SynthesizePop()));
}

}  // namespace
