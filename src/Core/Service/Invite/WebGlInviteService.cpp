/*
 * Sends invitations through Facebook's app-request dialog. Invite opens the dialog at once when
 * the friend permission is there; otherwise it asks for the permission and opens the dialog from
 * the success callback, so the player need not start again.
 */
#include "Core/Service/Invite/WebGlInviteService.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

// The service must not be null, as the methods below use it without a check.
WebGlInviteService::WebGlInviteService(std::shared_ptr<IFacebookService> facebookService) :
    _facebookService(std::move(facebookService))
{}

// The outcome callback is not used: success and failure of the request go to the log only.
void WebGlInviteService::Invite(std::function<void(InviteOutcome)> /*done*/)
{
    if (_facebookService->HasFriendPermission()) {
        OpenAppRequestDialog();
        return;
    }
    _facebookService->GetReadPermission(
        std::string(FriendListPermission),
        Weak(this,
             [this] {
                 Logger::Debug("Thank you! Friend list permission is granted successfully.");
                 OpenAppRequestDialog();
             }),
        [](const ErrorPtr& error) {
            // A refusal or failure ends the invitation without a dialog; a null error is logged as
            // a general one.
            if (error && error->Type() == ErrorType::FacebookLoginCancelled)
                Logger::Error("Permission is not granted. Please make sure you have checked friend list permission.");
            else
                Logger::Error("An error occured while getting your friend list permission. Please try again later.");
        });
}

void WebGlInviteService::OpenAppRequestDialog()
{
    _facebookService->SendAppRequest(
        Util::Localized("invite_friends_text"), {}, std::string(DialogTitle),
        [](const IFacebookInAppRequestResult&) { Logger::Info("Facebook invite success"); },
        [](const ErrorPtr& error) {
            Logger::Info("Facebook invite error " + (error ? error->ErrorMessage() : std::string()));
        });
}

} // namespace Quadrel::Core
