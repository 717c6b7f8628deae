/*
 * Sets up two filled images through UiBuilder and checks that the chosen settings, the defaults
 * for those left out and the limits of the fill amount can be read back from the Image.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace {

TEST(ImageTest, FillSettingsAreStoredAsSetAndTheAmountClamped) {
    Scene scene;
    Image* gauge = nullptr;
    Image* bar = nullptr;
    UiBuilder(UiBuilder::ScreenCanvas(scene, "HUD"))
        .Image("Heat", Place::At(UiAnchor::Top, {0, -40}, {400, 400}), "HeatGauge")
        .Filled(FillMethod::Radial360, FillOrigin::Top, 0.25f)
        .Out(gauge)
        .Image("Charge", Place::Centered({0, 0}, {300, 40}))
        .Filled(FillMethod::Horizontal)
        .Out(bar);

    EXPECT_EQ(gauge->Type(), ImageType::Filled);
    EXPECT_EQ(gauge->GetFillMethod(), FillMethod::Radial360);
    EXPECT_EQ(gauge->GetFillOrigin(), FillOrigin::Top);
    // Not passed to Filled() above, so this is the default direction.
    EXPECT_TRUE(gauge->FillClockwise());
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.25f);
    EXPECT_EQ(gauge->Sprite(), "HeatGauge");

    EXPECT_EQ(bar->GetFillMethod(), FillMethod::Horizontal);
    EXPECT_EQ(bar->GetFillOrigin(), FillOrigin::Bottom);  // horizontal fills then start at the left
    // Values from 0 to 1, both ends included, come back unchanged; only those outside are moved to
    // the nearer end, as 1.3 and -0.2 are below.
    for (const float amount : {0.0f, 0.37f, 1.0f}) {
        bar->SetFillAmount(amount);
        EXPECT_FLOAT_EQ(bar->FillAmount(), amount);
    }
    // A charge timer past its threshold shows a full bar, never more.
    bar->SetFillAmount(1.3f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    bar->SetFillAmount(-0.2f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
}

}  // namespace
