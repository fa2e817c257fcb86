/*
 * Shows that the options keep switches set early and hand them to the native options once an
 * implementation is chosen.
 */
#include "Packages/CorvaneAds/Model/AdClientConfigOptions.h"

#include <gtest/gtest.h>

namespace Corvane::Ads {
namespace {

TEST(AdClientConfigOptions, SwitchesReachTheNativeOptionsOnlyOnceTheImplementationIsSet)
{
    AdClientConfigOptions options;
    options.SetNetworksTestModeEnabled(true);
    EXPECT_FALSE(options.IsNative());
    EXPECT_FALSE(options.RawImplementation());

    options.SetImplementation(Implementation::Native);
    ASSERT_TRUE(options.IsNative());
    // Set before the native object existed, so it must have been carried over by
    // SetImplementation.
    EXPECT_TRUE(options.RawImplementation()->NetworksTestModeEnabled());
    // Once the native object exists, a switch goes through at once.
    options.SetDevelopmentModeEnabled(true);
    EXPECT_TRUE(options.RawImplementation()->DevelopmentModeEnabled());
    // ToString writes the switches as True and False, with capitals, in a fixed order.
    EXPECT_EQ(options.ToString(), "developmentModeEnabled = True standInAdLoadEnabled = False "
                                  "continueLoadingI12Enabled = False automatedInAppPurchaseTrackingEnabled = False "
                                  "networksTestModeEnabled = True");
}

} // namespace
} // namespace Corvane::Ads
