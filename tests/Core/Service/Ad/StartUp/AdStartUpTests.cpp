/*
 * Runs the ad service's start-up and its rewarded and interstitial ads through the real ads
 * package, with the native SDK, the consent platform and the HTTP client replaced. The main
 * fixture's constructor connects these before a service exists; Start then builds the service and
 * signs a user in, which sets the start-up going. Consent answers must be in place before Start.
 * Results arrive while the loop runs, so the tests drive it until a condition holds.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Service/Ad/AdService.h"
#include "Core/Service/Ad/ZuvaAdsSdk.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Support/FakeHttpClient.h"
#include "Support/LoopTest.h"
#include "sandbox/Plugins/AdsSdkPlugin.h"
#include "sandbox/Plugins/ConsentPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

/// The game's ad service over the real ads package, the stand-in ads SDK and consent platform, and a consent
/// endpoint that answers as the sandbox does.
class AdStartUpTest : public LoopTest
{
protected:
    AdStartUpTest()
    {
        using namespace Corvane::Ads;
        // The order counts: the bridge is given the SDK and provided, and the consent platform
        // too, before NativeInterface::Initialize and InstallConsent build on them.
        const auto bridge = std::make_shared<Platform::JavaBridge>();
        _sdk.Define(*bridge);
        Platform::Provide<Platform::JavaBridge>(bridge);
        Platform::Provide<IConsentPlatform>(_platform);
        NativeInterface::Initialize();
        ZuvaAdsSdk::InstallConsent({.Http = _http, .Host = "https://ads.test", .Production = false, .ClientId = "42"});
        // The default answer is an empty config, which does not switch the consent platform on.
        // The staging path goes with Production being false.
        _http->On("/adEngine-staging/getInitConfig", "{}");
    }

    std::shared_ptr<AdService> Start()
    {
        auto service = New<AdService>(AdService::Services{.Sdk = New<ZuvaAdsSdk>(),
                                                          .Prefs = New<MemoryPrefs>(),
                                                          .ClientId = [] { return 42; },
                                                          .AppId = "5004581",
                                                          .AppVersion = "1.0.0",
                                                          .MediatorSdkKey = "key",
                                                          .ConsentSdkVersion = "2.0",
                                                          .EngineVersion = "2022.3"});
        // Attached before the sign-in, so a status raised during the start is not missed. Entries
        // read as place and result, such as "WatchAdPopup Rewarded".
        service->OnVideoStatusChanged().AddForEventLifetime(
            [this](RewardedVideoType place, RewardedVideoResult result) {
                Statuses.push_back(std::string(EnumName(place)) + " " + std::string(EnumName(result)));
            });
        service->OnUserAuthenticated("1001", "token 1");
        return service;
    }
    /// Shows a rewarded ad for the place and waits until the slot has loaded again.
    void WatchFor(AdService& service, RewardedVideoType place)
    {
        ASSERT_TRUE(RunUntil([&] { return service.IsRewardedAdAvailable(place); }));
        // Drops the statuses of an earlier viewing, so counts made afterwards concern this one
        // alone.
        Statuses.clear();
        service.ShowRewardedAd(place);
        // The second status is taken as the outcome, provided it is not Playing: for WatchAdPopup
        // the wait ends once, say, "WatchAdPopup Rewarded" stands at index 1.
        ASSERT_TRUE(
            RunUntil([&] { return Statuses.size() >= 2 && Statuses[1] != std::string(EnumName(place)) + " Playing"; }));
        // Gives a repeated status time to arrive before the caller counts.
        Step(10);
    }

    Sandbox::AdsSdkPlugin _sdk;
    std::shared_ptr<Sandbox::ConsentPlatform> _platform = std::make_shared<Sandbox::ConsentPlatform>();
    std::shared_ptr<FakeHttpClient> _http = std::make_shared<FakeHttpClient>();
    std::vector<std::string> Statuses;
};

TEST_F(AdStartUpTest, TheStartUpWithItsConsentRunEndsAndTheAdsLoad)
{
    const auto service = Start();
    const auto ended = service->StartUpEnded();
    // Completion alone does not mean success, since a start without the SDK completes too;
    // IsInitialized tells them apart.
    ASSERT_TRUE(RunUntil([&] { return ended.IsCompleted(); }));
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(_http->Count("/adEngine-staging/getInitConfig"), 1) << "the start ran its consent part";
    // An ad may still be loading when the start ends, so time is moved on before asking for one.
    AdvanceSeconds(3);
    EXPECT_TRUE(service->IsRewardedAdAvailable(RewardedVideoType::RewardCenter));
}

/// With the consent platform switched on by the ads API, the start waits for it; the offer wall then hears the
/// player's choice for it, and the settings dialog opens and changes that choice.
TEST_F(AdStartUpTest, WithTheConsentPlatformOnTheStartEndsWithThePlayersChoiceAndTheSettingsDialogChangesIt)
{
    // The config below ties t1 to tapjoy and a2 to applovin. The first choice allows t1, so the
    // offer wall hears Consent; the queued DenyAll answers the settings dialog and turns t1 off,
    // so it then hears Deny.
    _platform->Readiness = {false, {{"t1", true}, {"a2", false}}};
    _platform->Responses.push_back({Corvane::Ads::UserInteraction::DenyAll, {{"t1", false}, {"a2", false}}, "c-1"});
    _http->On("/adEngine-staging/getInitConfig",
              R"({"cmp_mapping_t1":"tapjoy","cmp_mapping_a2":"applovin","cmp_ad_consent":{)"
              R"("cmp_config_id":"cfg","cmp_vendor":"usercentrics","cmp_enable":true,"cmp_reprompt":false}})");
    const auto service = Start();
    std::vector<GdprStatus> offerWall;
    service->OnTapjoyConsentAvailable().AddForEventLifetime(
        [&offerWall](GdprStatus status) { offerWall.push_back(status); });
    const auto ended = service->StartUpEnded();
    ASSERT_TRUE(RunUntil([&] { return ended.IsCompleted(); }, TimeSpan::FromSeconds(30)));
    Step(3);

    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(_platform->Asked().Initialize, 1) << "the start waited for the consent platform";
    EXPECT_THAT(offerWall, ElementsAre(GdprStatus::Consent));
    ASSERT_TRUE(service->CanShowConsentSettingsDialog());

    // The outer optional tells whether the callback ran, the inner one whether it brought an
    // error; a single level could not tell a dialog still open from one closed without an error.
    std::optional<std::optional<std::string>> dismissed;
    service->ShowConsentSettingsDialog(true,
                                       [&dismissed](const std::optional<std::string>& error) { dismissed = error; });
    ASSERT_TRUE(RunUntil([&] { return dismissed.has_value(); }));
    Step(3);
    EXPECT_FALSE(dismissed->has_value()) << "closed without an error";
    EXPECT_EQ(_platform->Asked().SecondLayer, 1);
    EXPECT_THAT(offerWall, ElementsAre(GdprStatus::Consent, GdprStatus::Deny));
}

TEST_F(AdStartUpTest, AWatchedAdGrantsItsPlaceOnceAndASkippedOneNothing)
{
    const auto service = Start();
    WatchFor(*service, RewardedVideoType::WatchAdPopup);
    EXPECT_EQ(std::ranges::count(Statuses, std::string("WatchAdPopup Rewarded")), 1);

    _sdk.ScriptRewardedWatched(false);
    WatchFor(*service, RewardedVideoType::WatchAdPopup);
    EXPECT_EQ(std::ranges::count(Statuses, std::string("WatchAdPopup Rewarded")), 0);
    EXPECT_EQ(std::ranges::count(Statuses, std::string("WatchAdPopup Cancelled")), 1);
}

/// The after-game interstitial through the real ads package: the service destroys the ad inside its own dismissal,
/// calls the caller back once and loads the next one.
TEST_F(AdStartUpTest, AShownInterstitialClosesOnceAndTheNextOneLoads)
{
    const auto service = Start();
    ASSERT_TRUE(RunUntil([&] { return service->CanShowInterstitial(); }));
    int closed = 0;
    ASSERT_TRUE(service->ShowInterstitial([&closed] { ++closed; }));
    ASSERT_TRUE(RunUntil([&] { return closed > 0; }));
    ASSERT_TRUE(RunUntil([&] { return service->CanShowInterstitial(); }));
    // Checked after the next ad is ready, so a second callback during the reload would be counted
    // as well.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(_sdk.CallsOf("destroyInterstitialAd").size(), 1u);
    // One precache for the ad that was shown and one for its successor.
    EXPECT_EQ(_sdk.CallsOf("precacheInterstitialAd").size(), 2u);
}

} // namespace

namespace {

// Separate from AdStartUpTest, whose constructor would put the SDK on the bridge.
class AdStartUpWithoutSdk : public LoopTest
{};

TEST_F(AdStartUpWithoutSdk, AHostWithoutTheAdsSdkEndsTheStartAtOnceAsAFailure)
{
    // An empty bridge: with no SDK defined on it the start cannot succeed, but it still has to
    // end, or a caller waiting on StartUpEnded would hang.
    Platform::Provide<Platform::JavaBridge>(std::make_shared<Platform::JavaBridge>());
    Corvane::Ads::NativeInterface::Initialize();
    const auto service = New<AdService>(AdService::Services{.Sdk = New<ZuvaAdsSdk>(), .Prefs = New<MemoryPrefs>()});
    service->OnUserAuthenticated("1001", "token 1");
    Step(3);
    EXPECT_TRUE(service->StartUpEnded().IsCompleted());
    EXPECT_FALSE(service->IsInitialized());
}

} // namespace
