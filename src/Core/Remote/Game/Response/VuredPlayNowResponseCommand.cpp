#include "Core/Remote/Game/Response/VuredPlayNowResponseCommand.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Remote/Game/Response/VuredReplies.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Vured/IVuredPopupService.h"

namespace Quadrel::Core {

VuredPlayNowResponseCommand::VuredPlayNowResponseCommand(const ServiceLocatorPtr& locator) :
    _vured(RequireService<VuredModel>(locator, "the Vured model")),
    _popups(OptionalService<IVuredPopupService>(locator))
{}

void VuredPlayNowResponseCommand::ExecuteCommand(VuredPlayNowResponse& reply)
{
    _vured->IsMatchmaking.SetValue(reply.ErrorCode == ServerError::Ok);
    switch (reply.ErrorCode) {
    case ServerError::Ok: Logger::Info("Vured Play Now Response Success"); return;
    case VuredRefusals::OutOfChipsCode:
        Logger::Warn("[VuredPlayNowResponseCommand]:: Execute Command, Out Of Chips Error, we do not send request "
                     "without enough chips, so chip data sync is broken between client and backend.");
        [[fallthrough]];
    case VuredRefusals::GenericErrorCode:
        if (_popups)
            _popups->ShowGenericErrorPopup();
        return;
    case VuredRefusals::WindowEndedCode:
        if (_popups)
            _popups->ShowVuredEndInfoPopup();
        return;
    case VuredRefusals::ClosedTableCode:
        if (_popups)
            _popups->ShowClosedTablePopup();
        return;
    default: return;
    }
}

} // namespace Quadrel::Core
