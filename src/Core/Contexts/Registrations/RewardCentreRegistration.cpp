#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Service/RewardCenter/RewardCenterService.h"

namespace Quadrel::Core::Registrations {

void RegisterRewardCentre(const std::shared_ptr<Locator>& common)
{
    common->Add<IRewardCenterService>(New<RewardCenterService>(*common));
}

} // namespace Quadrel::Core::Registrations
