/*
 * Turns the remaining seconds the server reports into a date counted from this device's clock and
 * stores it in the maintenance model.
 */
#include "Core/Remote/Game/Response/MaintenanceResponseCommand.h"

#include "Core/Model/Server/ServerMaintenanceModel.h"
#include "Core/Remote/PingResponse.h"
#include "Runtime/DateTime.h"

#include <algorithm>

namespace Quadrel::Core {

MaintenanceResponseCommand::MaintenanceResponseCommand(const ServiceLocatorPtr& locator) :
    _maintenance(RequireService<ServerMaintenanceModel>(locator, "the maintenance model"))
{}

void MaintenanceResponseCommand::ExecuteCommand(MaintenanceResponse& reply)
{
    // Held to 366 days either way, 31,622,400 seconds, so that an extreme delay cannot overstretch
    // the date arithmetic below.
    const std::int64_t seconds = std::clamp<std::int64_t>(reply.RemainingTimeForUpdate, -LongestNotice.WholeSeconds(),
                                                          LongestNotice.WholeSeconds());
    _maintenance->SetMaintenance(DateTime::Now().AddSeconds(static_cast<double>(seconds)));
}

} // namespace Quadrel::Core
