/*
 * Registers the user feature service on top of the web service, which must already be in the
 * locator.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Remote/Web/WebService.h"
#include "Core/Service/UserFeatures/UserFeatureService.h"

namespace Quadrel::Core::Registrations {

void RegisterUserFeatures(Locator& common)
{
    common.Add<IUserFeatureService>(New<UserFeatureService>(common.Get<IWebService>()));
}

} // namespace Quadrel::Core::Registrations
