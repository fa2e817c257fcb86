/*
 * Handles the confirmation that the user left the tournament lobby, first telling the tournament
 * service, then the session.
 */
#include "Core/Remote/Game/Response/VedozoLobbyLeaveResponseCommand.h"

#include "Core/Remote/PingResponse.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Utils/Constants.h"

namespace Quadrel::Core {

VedozoLobbyLeaveResponseCommand::VedozoLobbyLeaveResponseCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service")),
    _session(RequireService<ISessionService>(locator, "the session service"))
{}

void VedozoLobbyLeaveResponseCommand::ExecuteCommand(VedozoLobbyLeaveResponse&)
{
    _vedozo->LeaveVedozoLobby();
    // Resets the lobby remembered from before a game, so the session no longer holds the one just
    // left.
    _session->SetLobbyBeforeGame(LobbyState::None);
}

} // namespace Quadrel::Core
