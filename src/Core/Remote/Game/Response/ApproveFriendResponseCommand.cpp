/*
 * Settles a friend request once it has been answered, for whichever side this client is on. The
 * reply's uid names the player who answered: if that is the signed-in user, the outcome is only
 * recorded and logged, otherwise the user also gets a popup with the other player's name. The
 * friend list changes on approval alone.
 */
#include "Core/Remote/Game/Response/ApproveFriendResponseCommand.h"

#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

ApproveFriendResponseCommand::ApproveFriendResponseCommand(const ServiceLocatorPtr& locator) :
    _friends(RequireService<IFriendsManager>(locator, "the friends manager")),
    _user(RequireService<UserModel>(locator, "the user model")), _popups(OptionalService<IBasicPopupManager>(locator))
{}

void ApproveFriendResponseCommand::ExecuteCommand(ApproveFriendResponse& reply)
{
    // A failed reply ends here with no log line and no popup.
    if (reply.ErrorCode != ResultCode::Ok)
        return;
    const std::string name = reply.Name.value_or("");
    if (IsSameUser(_user->UserId, reply.Uid)) {
        if (reply.IsDenied) {
            Logger::Info("Friend request denied by me");
        } else {
            // The reply's uid is the user's own in this branch, so the new friend's id has to come
            // from the manager's waiting request.
            _friends->AddFriend(_friends->CurrentWaitingFriendUid());
            Logger::Info("Friend request approved by me");
        }
        return;
    }
    if (reply.IsDenied) {
        Logger::Info("My friend request denied");
        ShowFriendRequestDeniedPopup(name);
    } else {
        Logger::Info("My friend request approved");
        // Here the uid belongs to the other player and can be added directly.
        _friends->AddFriend(reply.Uid);
        ShowFriendRequestApprovedPopup(name);
    }
}

void ApproveFriendResponseCommand::ShowFriendRequestApprovedPopup(const std::string& name) const
{
    // Without a popup manager the approval still counts, since the friend was added before this
    // call.
    if (_popups)
        _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                      .SetMessage(Util::LocalizedFormat("friend_request_approved", name))
                                      .SetRightButton({.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                                      .WithOnTop()
                                      .Build(),
                                  false);
}

void ApproveFriendResponseCommand::ShowFriendRequestDeniedPopup(const std::string& name) const
{
    // Differs from the approval popup in its text and in its Close button, which likewise
    // dismisses the popup.
    if (_popups)
        _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                      .SetMessage(Util::LocalizedFormat("friend_request_denied", name))
                                      .SetRightButton({.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                                      .WithOnTop()
                                      .Build(),
                                  false);
}

} // namespace Quadrel::Core
