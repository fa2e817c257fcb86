#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/WebService.h"
#include "Core/Service/Ad/AdService.h"
#include "Core/Service/Campaign/CampaignService.h"
#include "Core/Service/Corvane/CorvaneService.h"
#include "Core/Service/TapJoy/TapJoyService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Tracking/LocalTrackingService.h"
#include "Packages/CorvaneCore/Logging/Config.h"
#include "Packages/CorvaneUserAcquisition/UAComplianceRemoteConfig.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Sdks/IOfferWallSdk.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

using Registrations::Locator;

namespace Registrations {

void RegisterOfferWall(const std::shared_ptr<Locator>& common)
{
    const auto offerWall = New<TapJoyService>(
        TapJoyService::Services{.Sdk = Platform::Find<Platform::IOfferWallSdk>(),
                                .Web = common->Get<IWebService>(),
                                .Products = common->Get<ProductsData>(),
                                .Tracking = common->Get<ITrackService>(),
                                .Pages = common->Get<ILocalTrackingService>(),
                                .User = common->Get<UserModel>(),
                                .RewardedAds = common->Get<IRewardedAdService>(),
                                .Campaigns = common->Get<ICampaignService>(),
                                .MakerId =
                                    [maker = Handle<CorvaneModel>(common->Get<CorvaneModel>())] {
                                        const auto model = maker.Lock();
                                        return model ? model->Vyid : std::int64_t(0);
                                    },
                                .UsPrivacy = CommonContextInitializer::UsPrivacyOf(common),
                                .SdkKey = Platform::Get<Platform::Settings>().GetString("OfferWallSdkKey")});
    common->Add<ITapJoyService>(offerWall);
    // The SDK is brought up the first time a wall is open, and only where the host has one.
    offerWall->OnTapJoyServiceStatus().AddForEventLifetime(offerWall.get(), [service = offerWall.get()](bool open) {
        if (!open || service->IsTapJoySdkInitialized())
            return;
        if (!Platform::Find<Platform::IOfferWallSdk>()) {
            Logger::Info("[TapJoyService] this host has no offer-wall SDK");
        } else {
            service->SetTapJoySdkInitialized(true);
            service->OnSdkObjectCreated();
        }
        service->OnTapJoyServiceStatus().RemoveAll(service);
    });
}

} // namespace Registrations

std::function<Task<std::optional<UsPrivacyStatus>>()>
CommonContextInitializer::UsPrivacyOf(const std::shared_ptr<Locator>& common)
{
    // The privacy-compliance configuration of the maker's kit says whether the player is under the US rules and
    // opted out; without one the player is no such user.
    return [locator = std::weak_ptr<Locator>(common)]() -> Task<std::optional<UsPrivacyStatus>> {
        const auto held = locator.lock();
        const auto corvane = held ? held->Get<ICorvaneService>() : nullptr;
        const auto compliance = corvane ? corvane->ComplianceRemoteConfigProvider() : nullptr;
        if (!compliance)
            return Task<std::optional<UsPrivacyStatus>>::FromResult(std::nullopt);
        using Config = Corvane::Metrics::UserAcquisition::UAComplianceRemoteConfig;
        return compliance->GetConfigAsync().Then([](const std::optional<Config>& config) {
            return config ? std::optional(
                                UsPrivacyStatus{.IsCcpaUser = config->IsCcpaUser,
                                                .IsOptedOut = config->CcpaStatus ==
                                                              Corvane::Metrics::UserAcquisition::CcpaStatus::OptedOut})
                          : std::nullopt;
        });
    };
}

} // namespace Quadrel::Core
