// Callbacks of the native ads SDK come from outside the program: whatever a callback holds, it is handled or logged
// and dropped, and nothing faults. Each input is one callback: its first byte picks the handler, the rest is the
// text, delivered to a started ads manager that holds an ad of every format. A text that starts with "#" has the
// "#" replaced by the hash of the ad that the handler's class would find, so that most inputs reach an ad. The
// game's habits are played along: an ad is destroyed inside its own events and made again by the next input.
#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Formats/NativeBannerAd.h"
#include "Packages/CorvaneAds/Formats/NativeCustomContentLoader.h"
#include "Packages/CorvaneAds/Formats/NativeDynamicAdPlacement.h"
#include "Packages/CorvaneAds/Formats/NativeInterstitialAd.h"
#include "Packages/CorvaneAds/Formats/NativePrestitialAd.h"
#include "Packages/CorvaneAds/Formats/NativeRewardedAd.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerBase.h"
#include "Packages/CorvaneAds/Runner/NativeConsentChannel.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Runtime/MainLoop.h"
#include "Runtime/SteppedClock.h"
#include "sandbox/Plugins/AdsSdkPlugin.h"
#include "sandbox/Plugins/ConsentPlatform.h"

#include <cstdint>
#include <string>

using namespace Corvane::Ads;

namespace {

constexpr const char* Slot = "slot";
constexpr const char* Surface = "surface";

struct Harness
{
    Harness()
    {
        auto bridge = std::make_shared<Platform::JavaBridge>();
        sdk.Define(*bridge);
        Platform::Provide<Platform::JavaBridge>(bridge);
        NativeInterface::Initialize();
        ConsentManager::InstallEnvironment({std::make_shared<Sandbox::ConsentPlatform>(),
                                            std::make_shared<NativeConsentChannel>(),
                                            std::make_shared<Corvane::Core::InMemoryPreferences>()});
        manager = ZuvaManager::Create();
        auto user = Runtime::New<UserContext>();
        user->SetUserAuthInfo("9", "maker-1", "token-1", std::nullopt);
        manager->InitializeSDKWithZuvaContext(
            42, "app",
            Runtime::New<ZuvaContext>(user, Runtime::New<DravexContext>(),
                                      MediatorContext::CreateAppLovinMediatorAsDefault("k"), false),
            "1.0");
        // The game destroys an ad inside its own events.
        manager->OnRewardedAdDismissedWithResult.AddForEventLifetime(
            [this](RewardedAd& ad, const RewardedAdEventArgs&) { manager->DestroyRewardedAd(ad.SlotName()); });
        manager->OnInterstitialAdFailedToLoad.AddForEventLifetime(
            [this](InterstitialAd& ad) { manager->DestroyInterstitialAd(ad.SlotName()); });
        manager->OnInterstitialAdDismissed.AddForEventLifetime(
            [this](InterstitialAd& ad, const AdEventArgs&) { manager->DestroyInterstitialAd(ad.SlotName()); });
        manager->OnPrestitialAdDisplayed.AddForEventLifetime(
            [this](PrestitialAd& ad) { manager->DestroyPrestitialAd(ad.SlotName()); });
        manager->OnDAPIconClicked.AddForEventLifetime([this](DynamicAdPlacement& dap, const DAPEventArgs&) {
            manager->DestroyDAP(dap.SlotName(), dap.SurfaceName());
        });
        manager->OnCustomContentLoaded.AddForEventLifetime(
            [](CustomContentLoader&, const ContentLoadedEventArgs& args) {
                for (const auto& item : args.customContents)
                    item->Dispose();
            });
        manager->OnCreditValidationSuccess.AddForEventLifetime([](const CreditSuccessEventArgs&) {});
        handlers = NativeMessageReceiver::HandlerNames();
        for (int frame = 0; frame < 50; ++frame)
            Frame();
    }

    void Frame()
    {
        clock->Advance(Runtime::TimeSpan::FromMilliseconds(20));
        loop.RunFrame();
    }

    /// The ads of every format, made again where the last input destroyed them; the hash that a handler's class
    /// would find.
    std::string HashFor(std::string_view handler)
    {
        const auto hash = [](const NativeHandle& handle) { return std::to_string(handle.Hash()); };
        const auto rewarded = std::static_pointer_cast<NativeRewardedAd>(manager->CreateRewardedAdIfNotExists(Slot));
        const auto interstitial =
            std::static_pointer_cast<NativeInterstitialAd>(manager->CreateInterstitialAdIfNotExists(Slot));
        const auto prestitial =
            std::static_pointer_cast<NativePrestitialAd>(manager->CreatePrestitialAdIfNotExists(Slot));
        const auto banner = std::static_pointer_cast<NativeBannerAd>(manager->CreateBannerAdIfNotExists(Slot));
        const auto dap =
            std::static_pointer_cast<NativeDynamicAdPlacement>(manager->CreateDAPIfNotExists(Slot, Surface));
        const auto loader =
            std::static_pointer_cast<NativeCustomContentLoader>(manager->CreateCustomContentIfNotExists(Slot));
        if (handler.find("Rewarded") != std::string_view::npos)
            return hash(rewarded->Handle());
        if (handler.find("Interstitial") != std::string_view::npos)
            return hash(interstitial->Handle());
        if (handler.find("Prestitial") != std::string_view::npos)
            return hash(prestitial->Handle());
        if (handler.find("Banner") != std::string_view::npos)
            return hash(banner->Handle());
        if (handler.find("DAP") != std::string_view::npos || handler.find("Dap") != std::string_view::npos ||
            handler.find("FullScreen") != std::string_view::npos)
            return hash(dap->Handle());
        if (handler.find("Content") != std::string_view::npos || handler.find("Click") != std::string_view::npos)
            return hash(loader->Handle());
        return "imp-1";
    }

    std::shared_ptr<Runtime::SteppedClock> clock = std::make_shared<Runtime::SteppedClock>();
    Runtime::MainLoop loop{clock};
    Sandbox::AdsSdkPlugin sdk;
    std::shared_ptr<ZuvaManager> manager;
    std::vector<std::string_view> handlers;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static Harness harness;
    if (size == 0)
        return 0;
    const std::string_view handler = harness.handlers[bytes[0] % harness.handlers.size()];
    std::string text(reinterpret_cast<const char*>(bytes + 1), size - 1);
    if (!text.empty() && text[0] == '#')
        text = harness.HashFor(handler) + text.substr(1);
    else if (text.starts_with("{\"objectHashCode\":\"#"))
        text.replace(text.find('#'), 1, harness.HashFor(handler));
    NativeMessageReceiver::Deliver(handler, text);
    // Whatever the callback started (a credit's validation, an auth-session answer's consent run) moves on later.
    harness.Frame();
    harness.sdk.ClearCalls();
    return 0;
}
