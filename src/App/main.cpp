#include "Core/View/Concrete/Startup/GameScene.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Quick/DesktopApp.h"
#include "sandbox/Plugins/AdsSdkPlugin.h"
#include "sandbox/Plugins/AppAnalyticsSdk.h"
#include "sandbox/Plugins/AttributionSdk.h"
#include "sandbox/Plugins/BillingPlugin.h"
#include "sandbox/Plugins/ConsentPlatform.h"
#include "sandbox/Plugins/OfferWallPlugin.h"
#include "sandbox/Web/GameWebApi.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The desktop has no store: purchases go to the stand-in billing plug-in, which prices the sandbox's catalogue and
/// keeps its unconsumed purchases beside the game's data.
void DefineStandInStore()
{
    std::vector<Sandbox::BillingProduct> products;
    for (const Sandbox::StorePrice& price : Sandbox::StorePrices()) {
        const auto micros = static_cast<std::int64_t>(std::llround(std::stod(price.Usd) * 1'000'000));
        products.push_back({price.ProductId, price.ProductId, price.ProductId, "$" + price.Usd, "USD", micros});
    }
    static const auto billing = std::make_unique<Sandbox::BillingPlugin>(
        Platform::Get<Platform::Application>().DataFolder() / "sandbox-billing.json", std::move(products));
    billing->Define(Platform::Get<Platform::JavaBridge>());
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
    });
}
