#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/FriendsResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class IFacebookService;
class IFriendsManager;
class SettingsModel;
class UserModel;

/// A request addressed to the user is queued unless its sender is blocked or the user turned requests off.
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
};

} // namespace Quadrel::Core
