#pragma once

#include "AdsSdkFixture.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerBase.h"
#include "Packages/CorvaneAds/Runner/NativeConsentChannel.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Support/FakeHttpClient.h"
#include "sandbox/Plugins/ConsentPlatform.h"

/// The ads manager started through the stand-in SDK against a consent endpoint that answers {}, as the game starts
/// it; the start has run to its end.
class StartedManagerTest : public AdsSdkTest
{
protected:
    StartedManagerTest()
    {
        using namespace Corvane::Ads;
        ConsentManager::InstallEnvironment({_platform, std::make_shared<NativeConsentChannel>(),
                                            std::make_shared<Corvane::Core::InMemoryPreferences>()});
        ConsentManagementUtils::SetEndpoint({_http, "https://ads.test", false, "42"});
        _http->On("/adEngine-staging/getInitConfig", "{}");
        _manager->OnSDKInitialized.AddForEventLifetime(
            [this](ZuvaConstants::SDK, const std::string&) { _started = true; });
    }

    /// Initialises the manager as the game does; the start runs in later frames.
    void Initialize()
    {
        using namespace Corvane::Ads;
        auto user = New<UserContext>();
        user->SetUserAuthInfo("9", "maker-1", "token-1", std::nullopt);
        _manager->InitializeSDKWithZuvaContext(
            42, "app-1",
            New<ZuvaContext>(user, New<DravexContext>(), MediatorContext::CreateAppLovinMediatorAsDefault("k"), false),
            "1.0");
    }

    /// Initialises and runs the start to its end, then forgets its calls and warnings.
    void Start()
    {
        Initialize();
        ASSERT_TRUE(RunUntil([&] { return _started; }));
        Step(3);
        _sdk.ClearCalls();
        TakeWarnings();
    }

    std::shared_ptr<Sandbox::ConsentPlatform> _platform = std::make_shared<Sandbox::ConsentPlatform>();
    std::shared_ptr<FakeHttpClient> _http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<Corvane::Ads::ZuvaManager> _manager = Corvane::Ads::ZuvaManager::Create();
    bool _started = false;
};
