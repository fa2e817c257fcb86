/*
 * Handles both ends of a friend request with one reply type, told apart by the error code and the
 * target uid. A failed code leads to a popup, a success aimed at someone else is only logged, and
 * one aimed at this user becomes a FriendModel handed to the friends manager. The settings,
 * picture and popup services may be null, so each is tested before use.
 */
#include "Core/Remote/Game/Response/AddFriendResponseCommand.h"

#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Friends/FriendModels.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

AddFriendResponseCommand::AddFriendResponseCommand(const ServiceLocatorPtr& locator) :
    _settings(OptionalService<SettingsModel>(locator)),
    _friends(RequireService<IFriendsManager>(locator, "the friends manager")),
    _pictures(OptionalService<IFacebookService>(locator)), _user(RequireService<UserModel>(locator, "the user model")),
    _popups(OptionalService<IBasicPopupManager>(locator))
{}

void AddFriendResponseCommand::ExecuteCommand(AddFriendResponse& reply)
{
    if (reply.ErrorCode != ResultCode::Ok) {
        Logger::Info("Friend Request Failed");
        if (_popups)
            _popups->CreateBasicPopup(
                BasicPopupModel::Builder()
                    .SetMessage(Util::Localized("friend_request_failed"))
                    .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                    .WithOnTop()
                    .Build(),
                false);
        return;
    }
    // With user 5 signed in, a reply for target 9 ends here, while one for target 5 goes on to the
    // checks below.
    if (!IsSameUser(_user->UserId, reply.TargetUid)) {
        Logger::Info("Friend Request {0}", reply.TargetUid);
        return;
    }
    Logger::Info("Friend Request to me by {0}", reply.SourceUid);
    // The block check and the picture lookup take the id as text; the model keeps the number.
    const std::string sourceId = std::to_string(reply.SourceUid);
    if (_friends->IsBlockedUser(sourceId)) {
        Logger::Info("Friend Requested Notification Prevented because user is blocked!");
        return;
    }
    // Without a settings service the request goes through, as if requests were turned on.
    if (_settings && !_settings->IsFriendRequestActive)
        return;
    auto request = std::make_shared<FriendModel>();
    request->UserId = reply.SourceUid;
    request->Name = reply.SourceName.value_or("");
    request->Chips = reply.SourceChips;
    // Without the picture service the model is still queued, with its image address left at its
    // default.
    if (_pictures)
        request->FacebookImageUrl = _pictures->GetProfilePictureUrl(sourceId, SeatPictureSize, SeatPictureSize);
    _friends->AddIncomingFriendRequest(std::move(request));
}

} // namespace Quadrel::Core
