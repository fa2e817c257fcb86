/*
 * Tells the tournament service that match making ran out of time, but only when the message itself
 * carries the Ok code; otherwise nothing happens.
 */
#include "Core/Remote/Game/Response/VedozoMatchMakeTimeoutCommand.h"

#include "Core/Remote/Game/ResultCode.h"

namespace Quadrel::Core {

VedozoMatchMakeTimeoutCommand::VedozoMatchMakeTimeoutCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoMatchMakeTimeoutCommand::ExecuteCommand(VedozoMatchMakeTimeoutResponse& reply)
{
    if (reply.ErrorCode == ResultCode::Ok)
        _vedozo->MatchMakeTimeout();
}

} // namespace Quadrel::Core
