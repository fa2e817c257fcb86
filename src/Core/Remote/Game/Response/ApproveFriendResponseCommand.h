/*
 * Declares the handler for answered friend requests, which updates the friend list through the
 * friends manager and tells the user through popups. ExecuteCommand chooses between the two popup
 * methods, which change no friend data themselves.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/FriendsResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class IBasicPopupManager;
class IFriendsManager;
class UserModel;

class ApproveFriendResponseCommand final : public AbstractResponseCommand<ApproveFriendResponse>
{
public:
    explicit ApproveFriendResponseCommand(const ServiceLocatorPtr& locator);

    void ShowFriendRequestApprovedPopup(const std::string& name) const;
    void ShowFriendRequestDeniedPopup(const std::string& name) const;

protected:
    void ExecuteCommand(ApproveFriendResponse& reply) override;

private:
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<UserModel> _user;
    // Optional, unlike the two services above: both popup methods test it and do nothing when it
    // is null.
    std::shared_ptr<IBasicPopupManager> _popups;
};

} // namespace Quadrel::Core
