/*
 * Registers the fortune wheels' error model and the wheel service, including the callback through
 * which that service gets an in-app purchase.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/FortuneWheel/TarvoErrorModel.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/WebService.h"
#include "Core/Service/Ad/AdService.h"
#include "Core/Service/FortuneWheel/FortuneWheelService.h"
#include "Core/Service/Store/PurchaseFlowEvent.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/Utils/Events/IEventExecutor.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core::Registrations {

void RegisterWheelErrorModel(Locator& common)
{
    common.Add(New<TarvoErrorModel>());
}

// The VIP, rewarded ad, timing and other services listed here are looked up during this call, so
// it has to follow their registration.
void RegisterWheels(const std::shared_ptr<Locator>& common)
{
    common->Add<IFortuneWheelService>(New<FortuneWheelService>(FortuneWheelService::Services{
        .Web = common->Get<IWebService>(),
        .User = common->Get<UserModel>(),
        .Products = common->Get<ProductsData>(),
        .Executor = common->Get<IEventExecutor>(),
        .Tracking = common->Get<ITrackService>(),
        .RewardedAds = common->Get<IRewardedAdService>(),
        .Timing = common->Get<ITimingManager>(),
        .Vip = common->Get<IVipService>(),
        .MakeInAppPurchase = [services = Handle<Locator>(common)]() -> std::shared_ptr<PurchaseFlowEvent> {
            // Runs at each purchase, so the store services are those registered then, not when the
            // wheels were. The handle is weak because the locator holds the wheel service that is
            // given this callback; with the locator gone the result is null.
            const auto locator = services.Lock();
            return locator ? New<PurchaseFlowEvent>(CommonContextInitializer::StoreServicesOf(locator),
                                                    PurchaseLocation::FortuneWheel)
                           : nullptr;
        }}));
}

} // namespace Quadrel::Core::Registrations
