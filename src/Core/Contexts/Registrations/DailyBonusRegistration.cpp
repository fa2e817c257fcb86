/*
 * Builds the daily bonus service from the loading controller, web service and VIP service that the
 * locator holds at that moment, so those three are registered before it.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Remote/Web/WebService.h"
#include "Core/Service/DailyBonus/DailyBonusService.h"
#include "Core/Service/Loading/LoadingController.h"
#include "Core/Service/Vip/VipService.h"

namespace Quadrel::Core::Registrations {

void RegisterDailyBonus(Locator& common)
{
    common.Add<IDailyBonusService>(
        New<DailyBonusService>(common.Get<ILoadingController>(), common.Get<IWebService>(), common.Get<IVipService>()));
}

} // namespace Quadrel::Core::Registrations
