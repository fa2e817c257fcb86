#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/FriendsResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class IBasicPopupManager;
class IFacebookService;
class IFriendsManager;
class SettingsModel;
class UserModel;

/// A request addressed to the user is queued unless its sender is blocked or the user turned requests off. A refusal
/// answers the user's own request, and the user is told that it did not go.
class AddFriendResponseCommand final : public AbstractResponseCommand<AddFriendResponse>
{
public:
    explicit AddFriendResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(AddFriendResponse& reply) override;

private:
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<IFacebookService> _pictures;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IBasicPopupManager> _popups;
};

} // namespace Quadrel::Core
