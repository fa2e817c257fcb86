#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Server/ServerMaintenanceModel.h"
#include "Core/Model/Server/ServerRestartModel.h"

namespace Quadrel::Core::Registrations {

void RegisterServerRestartModel(Locator& common)
{
    common.Add(New<ServerRestartModel>());
}

void RegisterServerMaintenanceModel(Locator& common)
{
    common.Add(New<ServerMaintenanceModel>());
}

} // namespace Quadrel::Core::Registrations
