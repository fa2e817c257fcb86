/*
 * Stops matchmaking in the Vured model after a cancel reply and shows the popup that fits the
 * refusal.
 */
#include "Core/Remote/Game/Response/VuredCancelPlayNowResponseCommand.h"

#include "Core/Model/Vured/VuredModel.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Vured/IVuredPopupService.h"

namespace Quadrel::Core {

VuredCancelPlayNowResponseCommand::VuredCancelPlayNowResponseCommand(const ServiceLocatorPtr& locator) :
    _vured(RequireService<VuredModel>(locator, "the Vured model")),
    _popups(OptionalService<IVuredPopupService>(locator))
{}

void VuredCancelPlayNowResponseCommand::ExecuteCommand(VuredCancelPlayNowResponse& reply)
{
    // Comes before the popup check and ignores the code, so the flag is cleared even when the
    // cancel was refused or there is no popup service.
    _vured->IsMatchmaking.SetValue(false);
    if (!_popups)
        return;
    if (reply.ErrorCode == ResultCode::Vured::GenericError)
        _popups->ShowGenericErrorPopup();
    else if (reply.ErrorCode == ResultCode::Vured::ClosedEventError)
        _popups->ShowVuredEndInfoPopup();
}

} // namespace Quadrel::Core
