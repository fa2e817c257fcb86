#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerBase.h"
#include "Packages/CorvaneAds/Runner/NativeConsentChannel.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Net/IHttpClient.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Support/FakeHttpClient.h"
#include "Support/TemporaryFolder.h"
#include "Tools/AdsDebug/Commons.h"
#include "Tools/AdsDebug/ZuvaUIBannerManager.h"
#include "Tools/AdsDebug/ZuvaUIImpressionDataManager.h"
#include "Tools/AdsDebug/ZuvaUIManager.h"
#include "sandbox/Plugins/AdsSdkPlugin.h"
#include "sandbox/Plugins/ConsentPlatform.h"

#include <algorithm>

/// The slots that the menu's tests walk.
inline constexpr const char* TestSlots = R"({"ad_slots": {
    "Interstitials": {"Table exit": {"type": "I12", "ad_slot_name": "i12_exit"}},
    "Rewarded": {"Free chips": {"type": "RWD", "ad_slot_name": "rwd_chips"},
                 "Several": {"type": "RMD", "ad_slot_name": "rwd_a,rwd_b"}},
    "Prestitials": {"Start": {"type": "PRE", "ad_slot_name": "pre_start"}},
    "Banners": {"Top": {"type": "BAN", "ad_slot_name": "ban_top"}},
    "Placements": {"Store": {"type": "DAP", "ad_slot_name": "dap_store"},
                   "Both": {"type": "DAP_DAP", "ad_slots": [{"type": "DAP", "ad_slot_name": "dap_a"},
                                                              {"type": "DAP", "ad_slot_name": "dap_b"}]},
                   "Set": {"type": "DAP_I12", "ad_slots": [{"type": "I12", "ad_slot_name": "i12_set"},
                                                             {"type": "DAP", "ad_slot_name": "dap_set"}]}},
    "Content": {"News": {"type": "CC", "ad_slot_name": "cc_news"}},
    "iOS Only": {"Att": {"type": "I12", "ad_slot_name": "i12_att"}},
    "Custom": {}
}})";

/// The ads debug menu with its packaged looks on the offscreen window, over the ads manager started through the
/// stand-in SDK, with player preferences of its own.
class AdsDebugMenuTest : public QuickTest
{
protected:
    AdsDebugMenuTest()
    {
        using namespace Corvane::Ads;
        auto bridge = std::make_shared<Platform::JavaBridge>();
        _sdk.Define(*bridge);
        Platform::Provide<Platform::JavaBridge>(bridge);
        Platform::Provide<Platform::IHttpClient>(_http);
        Platform::Provide<Platform::PlayerPreferences>(_prefs);
        NativeInterface::Initialize();
        // Consent gets a preferences object of its own, apart from `_prefs`, so a test that
        // inspects `_prefs` is not looking at the consent store.
        ConsentManager::InstallEnvironment({_platform, std::make_shared<NativeConsentChannel>(),
                                            std::make_shared<Corvane::Core::InMemoryPreferences>()});
        ConsentManagementUtils::SetEndpoint({_http, "https://ads.test", false, "42"});
        // Scripted because a request without a rule stays open; any address ending in this path
        // gets an empty JSON object with status 200.
        _http->On("/adEngine-staging/getInitConfig", "{}");
        // These four are static and outlive a test. Tests change them, so each test begins by
        // putting them back, whatever ran before it.
        Commons::DestroyOnExitEnabled = true;
        Commons::ShowAutomationDialog = true;
        DebugMenu::ZuvaUIImpressionDataManager::isBanner = false;
        DebugMenu::ZuvaUIBannerManager::Position = BannerPosition::Bottom;
    }

    /// Starts the manager as the game does and runs its start to the end.
    void StartManager()
    {
        using namespace Corvane::Ads;
        bool started = false;
        _manager->OnSDKInitialized.AddForEventLifetime([&](ZuvaConstants::SDK, const std::string&) { started = true; });
        auto user = New<UserContext>();
        user->SetUserAuthInfo("9", "maker-1", "token-1", std::nullopt);
        _manager->InitializeSDKWithZuvaContext(
            42, "app-1",
            New<ZuvaContext>(user, New<DravexContext>(), MediatorContext::CreateAppLovinMediatorAsDefault("k"), false),
            "1.0");
        // A failed `ASSERT_TRUE` leaves only this method, not the test that called it; the frames
        // and the clearing below are then skipped.
        ASSERT_TRUE(RunUntil([&] { return started; }));
        // A few more frames let work that follows the start reach the SDK before its call list is
        // cleared, so a test sees mainly the calls it causes itself.
        Step(3);
        _sdk.ClearCalls();
    }

    /// Loads the menu on a canvas and opens it.
    Corvane::Ads::DebugMenu::ZuvaUIManager& OpenMenu(std::string config = TestSlots)
    {
        // Each call adds another canvas component to the same node, so open the menu once per
        // test.
        _canvas->Add<Platform::Canvas>();
        const std::shared_ptr<Platform::Node> view =
            Await(Platform::LoadView("AdsDebug", "AdsDebugMenu", _canvas.get()));
        auto& menu = view->Add<Corvane::Ads::DebugMenu::ZuvaUIManager>(std::move(config));
        menu.ShowMenu();
        // One frame passes after opening, before the test looks at the menu.
        Step();
        return menu;
    }

    /// The labels of the listed entries.
    static std::vector<std::string> Labels(const Corvane::Ads::DebugMenu::ZuvaUIManager& menu)
    {
        std::vector<std::string> labels;
        // Keeps the order of the cells, so a test can compare the whole list at once.
        for (const auto& cell : menu.Cells())
            labels.push_back(cell->PrimaryLabel);
        return labels;
    }

    /// The methods called on the stand-in SDK since the last `ClearCalls`, in order.
    std::vector<std::string> SdkMethods() const
    {
        std::vector<std::string> methods;
        for (const Sandbox::AdsSdkCall& call : _sdk.Calls())
            methods.push_back(call.Method);
        return methods;
    }

    bool Called(std::string_view method) const { return !_sdk.CallsOf(method).empty(); }

    /// The text that the toast shows now, or empty while it is hidden.
    std::string ToastText(const Corvane::Ads::DebugMenu::ZuvaUIManager& menu) const
    {
        // The label is read only while the panel is shown, since it may still hold the text of an
        // earlier toast. An empty result therefore also serves to check that no toast is up.
        return menu.Looks().IsShown("toastPanel") ? menu.Looks().Text("toastLabel") : std::string();
    }

    // Declared before `_prefs`, whose initialiser needs the path. Members are destroyed in reverse
    // order, so the folder also outlives this class's hold on the preferences.
    TemporaryFolder _folder;
    std::shared_ptr<Platform::PlayerPreferences> _prefs =
        std::make_shared<Platform::PlayerPreferences>(_folder.Path() / "prefs.json");
    // The same object is both the provided HTTP service and the consent endpoint's client, so one
    // script answers both and one log records both.
    std::shared_ptr<FakeHttpClient> _http = std::make_shared<FakeHttpClient>();
    Sandbox::AdsSdkPlugin _sdk;
    std::shared_ptr<Sandbox::ConsentPlatform> _platform = std::make_shared<Sandbox::ConsentPlatform>();
    // Member initialisers run before the constructor's body, so the manager is created before the
    // bridge and the services are provided. It is initialised only in `StartManager`.
    std::shared_ptr<Corvane::Ads::ZuvaManager> _manager = Corvane::Ads::ZuvaManager::Create();
    std::shared_ptr<Platform::Node> _canvas = Platform::Node::Create("Canvas");
};
