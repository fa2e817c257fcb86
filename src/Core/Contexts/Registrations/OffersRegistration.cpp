#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Campaign/ShownPopupList.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Campaign/CampaignProvider.h"
#include "Core/Service/Campaign/CampaignService.h"
#include "Core/Service/DailyBonus/DailyBonusService.h"

namespace Quadrel::Core::Registrations {

void RegisterOffers(Locator& common)
{
    const auto campaignProvider = New<CampaignProvider>();
    common.Add<ICampaignProvider>(campaignProvider);
    common.Add<ICampaignService>(New<CampaignService>(common.Get<ProductsData>(), common.Get<IDailyBonusService>(),
                                                      common.Get<UserModel>(), campaignProvider));
    common.Add(New<ShownPopupList>());
}

} // namespace Quadrel::Core::Registrations
