/*
 * Stores the announced maintenance time and measures what is left against the local clock at each
 * call, so results change without an event.
 */
#include "Core/Model/Server/ServerMaintenanceModel.h"

#include "Core/Utils/Util.h"

#include <cmath>

namespace Quadrel::Core {

void ServerMaintenanceModel::SetMaintenance(DateTime time)
{
    _maintenanceTime = time;
    _received = true;
    OnMaintenanceReceived.RaiseGuarded();
}

bool ServerMaintenanceModel::MaintenanceOnServer() const
{
    return _received && (_maintenanceTime - DateTime::Now()).TotalSeconds() > 0;
}

std::int64_t ServerMaintenanceModel::MinutesUntilMaintenance() const
{
    // 61 seconds left give 2 minutes; once the time has passed the result is 0 or negative.
    return static_cast<std::int64_t>(std::ceil((_maintenanceTime - DateTime::Now()).TotalMinutes()));
}

std::string ServerMaintenanceModel::Message() const
{
    return Util::LocalizedFormat("server_maintenance_popup", MinutesUntilMaintenance());
}

} // namespace Quadrel::Core
