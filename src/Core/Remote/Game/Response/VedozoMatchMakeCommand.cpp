/*
 * Passes an accepted request on to the tournament service as the start of match making; on any
 * other code it only hides the loading overlay, if there is a controller for it.
 */
#include "Core/Remote/Game/Response/VedozoMatchMakeCommand.h"

#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Loading/ILoadingController.h"

namespace Quadrel::Core {

VedozoMatchMakeCommand::VedozoMatchMakeCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service")),
    _loading(OptionalService<ILoadingController>(locator))
{}

void VedozoMatchMakeCommand::ExecuteCommand(VedozoMatchMakeResponse& reply)
{
    if (reply.ErrorCode == ResultCode::Ok)
        _vedozo->StartMatchMake();
    else if (_loading)
        _loading->Hide();
}

} // namespace Quadrel::Core
