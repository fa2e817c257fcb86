/*
 * Updates the tournament service from a status message and then announces a final prize that waits
 * to be claimed.
 */
#include "Core/Remote/Game/Response/VedozoUserUpdatedStatusResponseCommand.h"

#include "Core/Remote/Game/Response/VedozoRun.h"
#include "Core/Remote/Game/ResultCode.h"

namespace Quadrel::Core {

VedozoUserUpdatedStatusResponseCommand::VedozoUserUpdatedStatusResponseCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoUserUpdatedStatusResponseCommand::ExecuteCommand(VedozoUserUpdatedStatusResponse& reply)
{
    if (reply.ErrorCode != ResultCode::Ok)
        return;
    // False accepts a run without its purchased options.
    const std::optional<VedozoUser> run = ReadRun(reply.UserData, false);
    if (!run)
        return;
    _vedozo->UpdateVedozoUserStatus(*run);
    // The status is read back from the service, not from the message, so the update must come
    // first.
    if (_vedozo->VedozoUserStatus() == UserStatus::WaitingForFinalPrizeClaim)
        _vedozo->FinalPrizeWaitingForClaim();
}

} // namespace Quadrel::Core
