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
        ConsentManager::ResetForTests();
        ConsentManagementParameters::Shared() = {};
        ConsentManagementUtils::ResetForTests();
        const auto bridge = std::make_shared<Platform::JavaBridge>();
        _sdk.Define(*bridge);
        Platform::Provide<Platform::JavaBridge>(bridge);
        Platform::Provide<IConsentPlatform>(_platform);
        NativeInterface::Initialize();
        ZuvaAdsSdk::InstallConsent({.Http = _http, .Host = "https://ads.test", .Production = false, .ClientId = "42"});
        _http->On("/adEngine-staging/getInitConfig", "{}");
    }
    ~AdStartUpTest() override { Corvane::Ads::ConsentManagementUtils::ResetForTests(); }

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
        service->OnVideoStatusChanged().Add([this](RewardedVideoType place, RewardedVideoResult result) {
            Statuses.push_back(std::string(EnumName(place)) + " " + std::string(EnumName(result)));
        });
        service->OnUserAuthenticated("1001", "token 1");
        return service;
    }
    /// Shows a rewarded ad for the place and waits until the slot has loaded again.
    void WatchFor(AdService& service, RewardedVideoType place)
    {
        ASSERT_TRUE(RunUntil([&] { return service.IsRewardedAdAvailable(place); }));
        Statuses.clear();
        service.ShowRewardedAd(place);
        ASSERT_TRUE(
            RunUntil([&] { return Statuses.size() >= 2 && Statuses[1] != std::string(EnumName(place)) + " Playing"; }));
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
    ASSERT_TRUE(RunUntil([&] { return ended.IsCompleted(); }));
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(_http->Count("/adEngine-staging/getInitConfig"), 1) << "the start ran its consent part";
    AdvanceSeconds(3);
    EXPECT_TRUE(service->IsRewardedAdAvailable(RewardedVideoType::RewardCenter));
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

} // namespace

namespace {

class AdStartUpWithoutSdk : public LoopTest
{};

TEST_F(AdStartUpWithoutSdk, AHostWithoutTheAdsSdkEndsTheStartAtOnceAsAFailure)
{
    Corvane::Ads::ConsentManager::ResetForTests();
    Platform::Provide<Platform::JavaBridge>(std::make_shared<Platform::JavaBridge>());
    Corvane::Ads::NativeInterface::Initialize();
    const auto service = New<AdService>(AdService::Services{.Sdk = New<ZuvaAdsSdk>(), .Prefs = New<MemoryPrefs>()});
    service->OnUserAuthenticated("1001", "token 1");
    Step(3);
    EXPECT_TRUE(service->StartUpEnded().IsCompleted());
    EXPECT_FALSE(service->IsInitialized());
}

} // namespace
