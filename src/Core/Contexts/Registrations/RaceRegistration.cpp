#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Service/Vedozo/VedozoService.h"

namespace Quadrel::Core::Registrations {

void RegisterRace(const std::shared_ptr<Locator>& common)
{
    common->Add<IVedozoService>(New<VedozoService>(*common));
}

} // namespace Quadrel::Core::Registrations
