/*
 * Clears the Vured model and the session's remembered lobby once the server answers a leave
 * request. The reply is never read, so a refusal clears the state just as a success does.
 */
#include "Core/Remote/Game/Response/VuredLeaveResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Session/ISessionService.h"

namespace Quadrel::Core {

VuredLeaveResponseCommand::VuredLeaveResponseCommand(const ServiceLocatorPtr& locator) :
    _vured(RequireService<VuredModel>(locator, "the Vured model")), _session(OptionalService<ISessionService>(locator))
{}

void VuredLeaveResponseCommand::ExecuteCommand(VuredLeaveResponse& /*reply*/)
{
    _vured->Reset();
    if (_session)
        _session->SetLobbyBeforeGame(LobbyState::None);
}

} // namespace Quadrel::Core
