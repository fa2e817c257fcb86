#include "Core/Remote/Game/Response/VedozoMatchMakeCommand.h"

#include "Core/Remote/PingResponse.h"
#include "Core/Service/Loading/ILoadingController.h"

namespace Quadrel::Core {

VedozoMatchMakeCommand::VedozoMatchMakeCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service")),
    _loading(OptionalService<ILoadingController>(locator))
{}

void VedozoMatchMakeCommand::ExecuteCommand(VedozoMatchMakeResponse& reply)
{
    if (reply.ErrorCode == ServerError::Ok)
        _vedozo->StartMatchMake();
    else if (_loading)
        _loading->Hide();
}

} // namespace Quadrel::Core
