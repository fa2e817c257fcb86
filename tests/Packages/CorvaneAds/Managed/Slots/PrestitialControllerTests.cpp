/*
 * Checks that a prestitial, once shown, keeps its slot from loading again until its interval is
 * over, even for a second controller of the same slot.
 */
#include "Packages/CorvaneAds/Managed/Slots/FullscreenFixture.h"

namespace Corvane::Ads::Managed {
namespace {

using namespace Testing;

TEST_F(FullscreenTest, APrestitialShownOnceBlocksLoadsOfItsSlotForItsInterval)
{
    Script("pre", {Answer("pre", "Interstitial", {Item(1)},
                          {{"interstitialCloseDelay", 0}, {"prestitialLoadInterval", 600}})});
    const auto make = [this] {
        return Runtime::New<PrestitialController>(
            ParametersFor<FullscreenAdControllerParameters>("pre", AdSlotType::Prestitial));
    };
    const auto first = make();
    int skipped = 0;
    first->PrestitialAd::AdSkipped.AddForEventLifetime([&](PrestitialAd&) { ++skipped; });
    // A showing with nothing loaded is skipped at once and does not start the interval, since the
    // Precache after it still loads.
    first->Show();
    EXPECT_EQ(skipped, 1) << "nothing loading or loaded";
    first->Precache();
    Step(5);
    ASSERT_TRUE(first->Available()) << "an interstitial line item passes as a prestitial";
    first->Show();
    Step(5);
    ASSERT_EQ(first->DisplayState(), DisplayStates::Displayed);
    PressBack();

    const auto second = make();
    second->PrestitialAd::AdSkipped.AddForEventLifetime([&](PrestitialAd&) { ++skipped; });
    // Within the interval Precache raises AdSkipped, taking the shared count from 1 to 2, and
    // leaves the load state Idle.
    second->Precache();
    EXPECT_EQ(skipped, 2);
    EXPECT_EQ(second->LoadState(), LoadStates::Idle);
    // One second more than the interval of 600.
    AdvanceSeconds(601);
    second->Precache();
    Step(5);
    EXPECT_TRUE(second->Available());
    static_cast<PrestitialAd&>(*first).Dispose();
    static_cast<PrestitialAd&>(*second).Dispose();
}

} // namespace
} // namespace Corvane::Ads::Managed
