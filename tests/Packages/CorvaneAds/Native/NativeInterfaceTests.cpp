/*
 * Tests the static layer between the ads code and the Java SDK by looking at the calls that arrive
 * there. Handles returned by the create calls are passed to later calls, and callbacks name an ad
 * by its hash in text form. The second fixture runs without the scripted SDK, to show that calls
 * then end in defaults.
 */
#include "Packages/CorvaneAds/AdsSdkFixture.h"
#include "Packages/CorvaneAds/Context/SdkReports.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Platform/Host/Services.h"

namespace {

using namespace Corvane::Ads;
using testing::ElementsAre;

class NativeBridge : public AdsSdkTest
{};

TEST_F(NativeBridge, HandlesMatchCallbacksByHashButObjectsByReference)
{
    const NativeHandle created = NativeInterface::CreateInterstitialAd("slot");
    ASSERT_TRUE(created.HasObject());
    // A callback brings only the hash as decimal text. The handle made from it equals the created
    // one but carries no shared object, so the two kinds of comparison give different answers.
    const NativeHandle named = NativeHandle::CreateWithNativeMessage(std::to_string(created.Hash()));
    EXPECT_TRUE(named.Equals(created));
    EXPECT_FALSE(named.SameObject(created));
    EXPECT_EQ(NativeHandle::CreateWithNativeMessage("-42").Hash(), -42);
    // A missing message means hash 0, whereas an empty one is malformed and throws below.
    EXPECT_EQ(NativeHandle::CreateWithNativeMessage(std::nullopt).Hash(), 0);
    // Parsing is strict: no text, trailing letters, a number beyond the 32-bit range and a leading
    // blank are all refused.
    for (const char* bad : {"", "12a", "99999999999", " 1"})
        EXPECT_THROW(NativeHandle::CreateWithNativeMessage(std::string(bad)), FormatException) << bad;

    // The earlier create call was recorded, so the list is emptied for the final check to be
    // meaningful.
    _sdk.ClearCalls();
    // Without a slot name the result is the zero handle, and showing that handle makes no call to
    // the SDK.
    const NativeHandle none = NativeInterface::CreateInterstitialAd(std::nullopt);
    EXPECT_TRUE(none.SameObject(NativeHandle::Zero()));
    EXPECT_EQ(none.Hash(), 0);
    NativeInterface::ShowRewardedAd(none, "menu");
    EXPECT_TRUE(_sdk.Calls().empty());
}

TEST_F(NativeBridge, ArgumentListsFollowTheSdksOrder)
{
    // With zero handles and no app id the start is dropped before it reaches the SDK.
    NativeInterface::StartAdsRunner(NativeHandle::Zero(), std::nullopt, 7, NativeHandle::Zero(), "1.0", std::nullopt,
                                    false, false);
    EXPECT_TRUE(_sdk.CallsOf("start").empty());

    const NativeHandle rewarded = NativeInterface::CreateRewardedAd("reward");
    NativeInterface::ShowRewardedAd(rewarded, "menu");
    const auto show = _sdk.CallsOf("showRewardedAd").at(0);
    ASSERT_EQ(show.Arguments.size(), 3u);
    // The current activity is inserted by the bridge at position 1, and the caller's "menu" moves
    // to position 2.
    EXPECT_EQ(show.Arguments[1].AsObject(), Platform::Get<Platform::JavaBridge>().CurrentActivity);
    EXPECT_EQ(show.Arguments[2].AsString(), "menu");

    NativeInterface::TrackClickedCustomContent(rewarded, "line-1", "https://x");
    const auto click = _sdk.CallsOf("trackClickedCustomContent").at(0);
    // The handle passed first does not appear among the arguments: the list begins with the line
    // id.
    ASSERT_EQ(click.Arguments.size(), 2u);
    EXPECT_EQ(click.Arguments[0].AsString(), "line-1");

    // An event without parameters is not reported. With one parameter it is, and the map travels
    // as JSON text.
    NativeInterface::ReportEvent("e", 5, {}, true);
    EXPECT_TRUE(_sdk.CallsOf("reportEvent").empty());
    NativeInterface::ReportEvent("e", 5, {{"k", 1}}, true);
    EXPECT_EQ(_sdk.CallsOf("reportEvent").at(0).Arguments[2].AsString(), R"({"k":1})");
}

TEST_F(NativeBridge, FailuresInsideTheSdkBecomeWarningsAndDefaults)
{
    _sdk.FailCalls("isRewardedAdAvailable");
    const NativeHandle rewarded = NativeInterface::CreateRewardedAd("reward");
    // Discards warnings from the set-up, so that the single one counted below belongs to the
    // failing call.
    TakeWarnings();
    // The failure is not passed on to the caller, who gets false, the same answer as for an ad
    // that is not available.
    EXPECT_FALSE(NativeInterface::RewardedAdIsAvailable(rewarded));
    const auto warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("NativeInterface Error occurred in CallStatic: ")) << warnings[0];

    const auto policy = NativeInterface::GetPrivacyPolicy();
    ASSERT_TRUE(policy);
    EXPECT_TRUE(policy->IsSubjectToGDPR());
}

// Built on the loop fixture directly, so the scripted SDK of the other tests is not set up.
class NativeBridgeWithoutSdk : public LoopTest
{};

TEST_F(NativeBridgeWithoutSdk, EveryGuardedCallIsSkipped)
{
    // A plain bridge is provided so that Initialize has one to ask; it leaves the interface
    // uninitialised.
    Platform::Provide<Platform::JavaBridge>(std::make_shared<Platform::JavaBridge>());
    NativeInterface::Initialize();
    EXPECT_FALSE(NativeInterface::IsInitialized());
    // Each query falls back to the empty value of its type: no policy, false, no version.
    EXPECT_FALSE(NativeInterface::GetPrivacyPolicy());
    EXPECT_FALSE(NativeInterface::RewardedAdIsAvailable(NativeHandle::Zero()));
    EXPECT_EQ(NativeInterface::Version(), std::nullopt);
}

} // namespace
