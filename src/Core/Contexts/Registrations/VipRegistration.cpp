/*
 * Registers the VIP service, which is given the common locator itself rather than single services.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Service/Vip/VipService.h"

namespace Quadrel::Core::Registrations {

void RegisterVip(const std::shared_ptr<Locator>& common)
{
    common->Add<IVipService>(New<VipService>(*common));
}

} // namespace Quadrel::Core::Registrations
