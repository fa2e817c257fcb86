/*
 * Applies the run of an accepted start, or announces certain refusals through the tournament
 * service.
 */
#include "Core/Remote/Game/Response/VedozoStartResponseCommand.h"

#include "Core/Remote/Game/Response/VedozoRun.h"
#include "Core/Remote/Game/ResultCode.h"

namespace Quadrel::Core {

namespace {

// A code outside these four is passed over by the handler, with neither a log line nor an
// announcement.
bool IsStartRefusalToShow(int code)
{
    namespace Codes = ResultCode::Vedozo;
    return code == Codes::ClosedEventError || code == Codes::NotEnoughCurrencyError ||
           code == Codes::AlreadyJoinedToEvent || code == Codes::NotEnteredToVedozoError;
}

} // namespace

VedozoStartResponseCommand::VedozoStartResponseCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoStartResponseCommand::ExecuteCommand(VedozoStartResponse& reply)
{
    if (reply.ErrorCode == ResultCode::Ok) {
        // A run that does not read is logged inside this call and is not announced as a start
        // error.
        ApplyVedozoUserData(*_vedozo, reply.UserData);
    } else if (IsStartRefusalToShow(reply.ErrorCode)) {
        Logger::Warn("[VedozoStartResponseCommand]:: Execute Command, throne user data broken between client and "
                     "backend.");
        _vedozo->InvokeVedozoStartResponseError();
    }
}

} // namespace Quadrel::Core
