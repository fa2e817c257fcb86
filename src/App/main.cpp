#include "Core/View/Concrete/Startup/GameScene.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Quick/DesktopApp.h"
#include "Tools/Developer/DeveloperOverlay.h"
#include "sandbox/Plugins/AdsSdkPlugin.h"
#include "sandbox/Plugins/AppAnalyticsSdk.h"
#include "sandbox/Plugins/AttributionSdk.h"
#include "sandbox/Plugins/ConsentPlatform.h"
#include "sandbox/Plugins/OfferWallPlugin.h"
#include "sandbox/Plugins/StandInStore.h"

#include <memory>

namespace {

/// The desktop has no store: purchases go to the stand-in billing plug-in, which prices the sandbox's catalogue and
/// keeps its unconsumed purchases beside the game's data.
void DefineStandInStore()
{
    static const auto billing = Sandbox::DefineStandInStore(Platform::Get<Platform::Application>().DataFolder());
}

/// Nor an attribution or app-analytics SDK: the stand-ins record what the game reports; the first makes invite links.
void ProvideStandInAttribution()
{
    Platform::Provide<Corvane::Metrics::UserAcquisition::IAttributionSdk>(Runtime::New<Sandbox::AttributionSdk>());
    Platform::Provide<Platform::IAppAnalyticsSdk>(Runtime::New<Sandbox::AppAnalyticsSdk>());
}

/// Nor an ads SDK, consent platform or offer wall: the stand-ins answer as the phone's would, in later frames.
void ProvideStandInAds()
{
    static const auto ads = std::make_unique<Sandbox::AdsSdkPlugin>();
    ads->Define(Platform::Get<Platform::JavaBridge>());
    Platform::Provide<Corvane::Ads::IConsentPlatform>(std::make_shared<Sandbox::ConsentPlatform>());
    Platform::Provide<Platform::IOfferWallSdk>(Runtime::New<Sandbox::OfferWallPlugin>());
}

} // namespace

int main(int argc, char** argv)
{
    return Platform::RunDesktopApp(argc, argv, [] {
        DefineStandInStore();
        ProvideStandInAttribution();
        ProvideStandInAds();
        Quadrel::Core::StartGame().Forget();
        if (Platform::Get<Platform::Application>().DeveloperAids)
            Quadrel::Tools::StartDeveloperOverlay().Forget();
    });
}
