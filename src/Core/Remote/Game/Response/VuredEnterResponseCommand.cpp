/*
 * Handles the reply to entering the Vured lobby: either of two refusals opens a popup, while a
 * reply with tables fills the Vured model and then reports the join to tracking, if there is any.
 */
#include "Core/Remote/Game/Response/VuredEnterResponseCommand.h"

#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Remote/Game/Response/VuredReplies.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vured/IVuredPopupService.h"

namespace Quadrel::Core {

VuredEnterResponseCommand::VuredEnterResponseCommand(const ServiceLocatorPtr& locator) :
    _vured(RequireService<VuredModel>(locator, "the Vured model")),
    _user(RequireService<UserModel>(locator, "the user model")), _popups(OptionalService<IVuredPopupService>(locator)),
    _tracking(OptionalService<ITrackService>(locator))
{}

void VuredEnterResponseCommand::ExecuteCommand(VuredEnterResponse& reply)
{
    if (reply.ErrorCode == ResultCode::Vured::GenericError || reply.ErrorCode == ResultCode::Vured::ClosedEventError) {
        if (_popups)
            _popups->ShowEnterErrorPopup(reply.ErrorCode);
        return;
    }
    // Guards the dereference below; any code other than the two refusals reaches this check, and
    // without tables the model stays as it was.
    if (!reply.ZadeviTables || reply.ZadeviTables->empty())
        return;
    // The number becomes text here, and tracking reads that text back from the model, so this must
    // come first.
    _vured->Id = std::to_string(reply.Id);
    _vured->SetCommission(reply.Commission);
    _vured->SetTablesData(ToVuredTableModels(*reply.ZadeviTables));
    if (_tracking) {
        _tracking->Track(
            {.Counter = "risky", .Kingdom = "join_click", .Genus = _user->Genus(), .Attribute = _vured->Id});
    }
}

} // namespace Quadrel::Core
