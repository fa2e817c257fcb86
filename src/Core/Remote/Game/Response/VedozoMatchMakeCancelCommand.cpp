/*
 * Ends match making in the tournament service once the server confirms the cancel; on any other
 * code the service is left as it was.
 */
#include "Core/Remote/Game/Response/VedozoMatchMakeCancelCommand.h"

#include "Core/Remote/Game/ResultCode.h"

namespace Quadrel::Core {

VedozoMatchMakeCancelCommand::VedozoMatchMakeCancelCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoMatchMakeCancelCommand::ExecuteCommand(VedozoMatchMakeCancelResponse& reply)
{
    if (reply.ErrorCode == ResultCode::Ok)
        _vedozo->CancelMatchMake();
}

} // namespace Quadrel::Core
