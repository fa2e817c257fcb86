/*
 * Adds TosPpModel and UserBannedData, which RegisterExperiments and
 * RegisterDeepLinksAndNotifications look up while they run, so this comes before both.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Legal/UserBannedData.h"

namespace Quadrel::Core::Registrations {

void RegisterLegalModels(Locator& common)
{
    common.Add(New<TosPpModel>());
    common.Add(New<UserBannedData>());
}

} // namespace Quadrel::Core::Registrations
