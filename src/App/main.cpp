#include "Core/View/Concrete/Startup/GameScene.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Quick/DesktopApp.h"
#include "Platform/Quick/StandInAd.h"
#include "Platform/Quick/StandInPurchaseSheet.h"
#include "Tools/Developer/DeveloperOverlay.h"
#include "sandbox/Plugins/AdsSdkPlugin.h"
#include "sandbox/Plugins/AppAnalyticsSdk.h"
#include "sandbox/Plugins/AttributionSdk.h"
#include "sandbox/Plugins/ConsentPlatform.h"
#include "sandbox/Plugins/OfferWallPlugin.h"
#include "sandbox/Plugins/StandInStore.h"

#include <functional>
#include <memory>

namespace {

/// A purchase sheet on the window, answered by the player; one that cannot be shown cancels, as nothing was bought.
Runtime::Task<> ShowSheetOnWindow(Sandbox::BillingSheet sheet, std::function<void(bool)> answer)
{
    const auto shared = std::make_shared<std::function<void(bool)>>(std::move(answer));
    try {
        co_await Platform::StandInPurchaseSheet::Show(sheet.Title, sheet.Price,
                                                      [shared](bool bought) { (*shared)(bought); });
    } catch (const std::exception&) {
        (*shared)(false);
    }
}

/// The desktop has no store: purchases go to the stand-in billing plug-in, which prices the sandbox's catalogue and
/// keeps its unconsumed purchases beside the game's data. Each purchase asks the player on a sheet, as a phone does.
void DefineStandInStore()
{
    static const auto billing = Sandbox::DefineStandInStore(Platform::Get<Platform::Application>().DataFolder());
    billing->AskOn([](const Sandbox::BillingSheet& sheet, std::function<void(bool)> answer) {
        ShowSheetOnWindow(sheet, std::move(answer)).Forget();
    });
}

/// Nor an attribution or app-analytics SDK: the stand-ins record what the game reports; the first makes invite links.
void ProvideStandInAttribution()
{
    Platform::Provide<Corvane::Metrics::UserAcquisition::IAttributionSdk>(Runtime::New<Sandbox::AttributionSdk>());
    Platform::Provide<Platform::IAppAnalyticsSdk>(Runtime::New<Sandbox::AppAnalyticsSdk>());
}

/// A full-screen ad on the window, closed by the player; one that cannot be shown is over at once, as watched.
Runtime::Task<> ShowAdOnWindow(bool rewarded, std::function<void(bool)> closed)
{
    const auto shared = std::make_shared<std::function<void(bool)>>(std::move(closed));
    try {
        co_await Platform::StandInAd::Show(rewarded, [shared](bool watched) { (*shared)(watched); });
    } catch (const std::exception&) {
        (*shared)(true);
    }
}

/// The stand-in offer wall on the window, closed by the player.
Runtime::Task<> ShowOfferWallOnWindow(std::function<void()> dismissed)
{
    const auto shared = std::make_shared<std::function<void()>>(std::move(dismissed));
    try {
        co_await Platform::StandInAd::ShowOfferWall([shared](bool) { (*shared)(); });
    } catch (const std::exception&) {
        (*shared)();
    }
}

/// Nor an ads SDK, consent platform or offer wall: the stand-ins answer as the phone's would, in later frames. Their
/// full-screen ads appear on the window until the player closes them.
void ProvideStandInAds()
{
    static const auto ads = std::make_unique<Sandbox::AdsSdkPlugin>();
    ads->Define(Platform::Get<Platform::JavaBridge>());
    ads->ShowAdsOn([](const Sandbox::StandInAdShow& ad, std::function<void(bool)> closed) {
        ShowAdOnWindow(ad.Rewarded, std::move(closed)).Forget();
    });
    Platform::Provide<Corvane::Ads::IConsentPlatform>(std::make_shared<Sandbox::ConsentPlatform>());
    // The offer wall shows on the window too, until the player closes it; one that cannot be shown closes at once.
    const auto wall = Runtime::New<Sandbox::OfferWallPlugin>();
    wall->ShowWallsOn([](const std::string&, std::function<void()> dismissed) {
        ShowOfferWallOnWindow(std::move(dismissed)).Forget();
    });
    Platform::Provide<Platform::IOfferWallSdk>(wall);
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
