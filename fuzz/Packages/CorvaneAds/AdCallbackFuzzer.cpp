// Callbacks of the native ads SDK come from outside the program: whatever a callback holds, it is handled or logged
// and dropped, and nothing faults. Each input is one callback: its first byte picks the handler, the rest is the
// text, delivered to a started runner whose ad classes are all listening.
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"
#include "Packages/CorvaneAds/Runner/AdsRunner.h"
#include "Packages/CorvaneCore/Storage/Preferences.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Runtime/Clock.h"
#include "Runtime/MainLoop.h"
#include "sandbox/Plugins/AdsSdkPlugin.h"
#include "sandbox/Plugins/ConsentPlatform.h"

#include <cstdint>
#include <string>

using namespace Corvane::Ads;

namespace {

struct Harness
{
    Harness()
    {
        auto bridge = std::make_shared<Platform::JavaBridge>();
        sdk.Define(*bridge);
        Platform::Provide<Platform::JavaBridge>(bridge);
        ConsentManager::InstallEnvironment({std::make_shared<Sandbox::ConsentPlatform>(),
                                            std::make_shared<NativeConsentChannel>(),
                                            std::make_shared<Corvane::Core::InMemoryPreferences>()});
        // Every ad class reads the hash of its callback, as the ad objects do.
        for (const NativeAdClass adClass :
             {NativeAdClass::Banner, NativeAdClass::Interstitial, NativeAdClass::Prestitial, NativeAdClass::Rewarded,
              NativeAdClass::DynamicAdPlacement, NativeAdClass::CustomContentLoader, NativeAdClass::Credit})
            for (const NativeMessageForm form :
                 {NativeMessageForm::Json, NativeMessageForm::Text, NativeMessageForm::WithParameter})
                NativeMessageReceiver::SetAdDispatcher(adClass, form, [](const std::optional<std::string>& text, int) {
                    if (text)
                        NativeHandle::CreateWithNativeMessage(text->substr(0, text->find_first_of(":|")));
                });
        runner = Runtime::New<AdsRunner>();
        runner->Start(Runtime::New<ZuvaContext>(), "app", 1, nullptr, "1.0");
        AdsRunnerShared::Current().MakeTrackCall.Add([](const std::string&, const std::string&, const std::string&,
                                                        const std::string&, const std::string&, const std::string&,
                                                        const std::string&, const std::string&) {});
        AdsRunnerShared::Current().DidTrackImpression.Add([](const std::string&, const std::string&) {});
        handlers = NativeMessageReceiver::HandlerNames();
    }

    std::shared_ptr<Runtime::SteppedClock> clock = std::make_shared<Runtime::SteppedClock>();
    Runtime::MainLoop loop{clock};
    Sandbox::AdsSdkPlugin sdk;
    std::shared_ptr<AdsRunner> runner;
    std::vector<std::string_view> handlers;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static Harness harness;
    if (size == 0)
        return 0;
    const std::string_view handler = harness.handlers[bytes[0] % harness.handlers.size()];
    const std::string text(reinterpret_cast<const char*>(bytes + 1), size - 1);
    NativeMessageReceiver::Deliver(handler, text);
    // Whatever the callback started (an auth-session answer starts a consent run) moves on in later frames.
    harness.clock->Advance(Runtime::TimeSpan::FromMilliseconds(20));
    harness.loop.RunFrame();
    harness.sdk.ClearCalls();
    return 0;
}
