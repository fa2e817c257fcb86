/*
 * Passes the loading bar time and the remaining time of a restart notice, unchanged and unchecked,
 * to the restart model that the constructor requires from the locator.
 */
#include "Core/Remote/Game/Response/ServerRestartResponseCommand.h"

#include "Core/Model/Server/ServerRestartModel.h"
#include "Core/Remote/PingResponse.h"

namespace Quadrel::Core {

ServerRestartResponseCommand::ServerRestartResponseCommand(const ServiceLocatorPtr& locator) :
    _restart(RequireService<ServerRestartModel>(locator, "the restart model"))
{}

void ServerRestartResponseCommand::ExecuteCommand(ServerRestartResponse& reply)
{
    _restart->SetData(reply.PopupLoadingBarTime, reply.RemainingTimeForUpdate);
}

} // namespace Quadrel::Core
