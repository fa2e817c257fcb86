/*
 * Registers the level service, which is given the whole locator to find its dependencies in.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Service/Level/LevelService.h"

namespace Quadrel::Core::Registrations {

void RegisterLevel(const std::shared_ptr<Locator>& common)
{
    common->Add<ILevelService>(New<LevelService>(*common));
}

} // namespace Quadrel::Core::Registrations
