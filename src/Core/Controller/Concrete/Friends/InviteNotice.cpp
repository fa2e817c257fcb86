/*
 * Builds the callback that raises a popup when an invitation ended up copied, and stays silent for
 * other outcomes.
 */
#include "Core/Controller/Concrete/Friends/InviteNotice.h"

#include "Core/Model/BasicPopupModel.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

std::function<void(InviteOutcome)> TellWhereTheInvitationWent(std::shared_ptr<IBasicPopupManager> popups)
{
    // The lambda shares ownership of the popup manager, so it still works after the caller, such
    // as a popup that hides at once, is gone.
    return [popups = std::move(popups)](InviteOutcome outcome) {
        if (outcome != InviteOutcome::Copied || !popups)
            return;
        popups->CreateBasicPopup(
            BasicPopupModel::Builder()
                .SetMessage(Util::Localized("invite_copied"))
                .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                .WithOnTop()
                .WithBackground()
                .Build(),
            false);
    };
}

} // namespace Quadrel::Core
