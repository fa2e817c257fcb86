/*
 * Checks the scale limits a fitter gives a carousel before and after the screen widens.
 */
#include "Engine/Scrolls/RadialScreenFitter.h"
#include "Engine/Scrolls/RadialScrollView.h"
#include "Engine/Scrolls/ScrollViewsTest.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

TEST_F(ScrollViewsTest, AWideScreenNarrowsTheCarouselsScales)
{
    auto& carousel = Make<RadialScrollView>(3);
    _carousel->Add<RadialScreenFitter>(carousel);
    EXPECT_NEAR(carousel.MinScale, 0.7f - (1334.f / 750 - 1.77f) * 0.6f, 1e-4);
    World().MainCamera().SetScreen({2400, 1080});
    Step();
    // This is the formula above for a ratio of 2.1, not for 2400 / 1080, which is about 2.22.
    EXPECT_NEAR(carousel.MinScale, 0.502f, 1e-3);
    EXPECT_NEAR(carousel.MaxScale, 0.802f, 1e-3);
}

} // namespace
