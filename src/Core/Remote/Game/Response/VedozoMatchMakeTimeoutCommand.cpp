#include "Core/Remote/Game/Response/VedozoMatchMakeTimeoutCommand.h"

#include "Core/Remote/PingResponse.h"

namespace Quadrel::Core {

VedozoMatchMakeTimeoutCommand::VedozoMatchMakeTimeoutCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoMatchMakeTimeoutCommand::ExecuteCommand(VedozoMatchMakeTimeoutResponse& reply)
{
    if (reply.ErrorCode == ServerError::Ok)
        _vedozo->MatchMakeTimeout();
}

} // namespace Quadrel::Core
