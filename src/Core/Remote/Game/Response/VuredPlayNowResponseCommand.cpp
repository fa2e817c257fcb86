/*
 * Turns the answer to a Vured table request into the model's matchmaking flag and, on a known
 * refusal, a popup. The popup service is optional, so without it a refusal changes only the flag
 * and the log.
 */
#include "Core/Remote/Game/Response/VuredPlayNowResponseCommand.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Vured/IVuredPopupService.h"

namespace Quadrel::Core {

VuredPlayNowResponseCommand::VuredPlayNowResponseCommand(const ServiceLocatorPtr& locator) :
    _vured(RequireService<VuredModel>(locator, "the Vured model")),
    _popups(OptionalService<IVuredPopupService>(locator))
{}

void VuredPlayNowResponseCommand::ExecuteCommand(VuredPlayNowResponse& reply)
{
    // Set before the switch so that every refusal clears the flag, including codes that have no
    // case below.
    _vured->IsMatchmaking.SetValue(reply.ErrorCode == ResultCode::Ok);
    switch (reply.ErrorCode) {
    case ResultCode::Ok: Logger::Info("Vured Play Now Response Success"); return;
    case ResultCode::Vured::OutOfChipsError:
        Logger::Warn("[VuredPlayNowResponseCommand]:: Execute Command, Out Of Chips Error, we do not send request "
                     "without enough chips, so chip data sync is broken between client and backend.");
        // Running out of chips is logged and then shown with the same generic popup as
        // GenericError.
        [[fallthrough]];
    case ResultCode::Vured::GenericError:
        if (_popups)
            _popups->ShowGenericErrorPopup();
        return;
    case ResultCode::Vured::ClosedEventError:
        if (_popups)
            _popups->ShowVuredEndInfoPopup();
        return;
    case ResultCode::Vured::ClosedTableError:
        if (_popups)
            _popups->ShowClosedTablePopup();
        return;
    default: return;
    }
}

} // namespace Quadrel::Core
