/*
 * Checks that the PC edition is recognized by asking the Android package manager, reached through
 * the current activity, for a system feature.
 */
#include "Core/Model/Device/GoogleDeviceUtilities.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaObject.h"
#include "Platform/Java/JavaValue.h"
#include "Support/PlatformTest.h"

using namespace Quadrel::Core;

namespace {

class GoogleDeviceUtilitiesTest : public PlatformTest
{};

TEST_F(GoogleDeviceUtilitiesTest, PcEditionIsAskedOfThePackageManager)
{
    // This call must come before the activity gets its getPackageManager method. The later call
    // returns true, so the false found here is not kept for good.
    EXPECT_FALSE(GoogleDeviceUtilities::IsGooglePlayGames()) << "no package manager: false";
    auto packageManager = std::make_shared<Platform::JavaObject>();
    // Filled by the handler through a reference, to prove which feature name was asked for.
    std::string asked;
    packageManager->DefineMethod("hasSystemFeature", [&](const Platform::JavaArguments& arguments) {
        asked = arguments.at(0).AsString();
        return Platform::JavaValue(true);
    });
    Platform::Get<Platform::JavaBridge>().CurrentActivity->DefineMethod(
        "getPackageManager", [&](const Platform::JavaArguments&) { return Platform::JavaValue(packageManager); });
    EXPECT_TRUE(GoogleDeviceUtilities::IsGooglePlayGames());
    EXPECT_EQ(asked, GoogleDeviceUtilities::PcEditionFeature);
}

} // namespace
