#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ProfileResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class ActiveGameModel;
class IFriendsManager;
class IGiftInfoProvider;
class UserModel;

/// A gift from one player to several at the table; no chips change.
class SendGiftResponseCommand final : public AbstractResponseCommand<SendGiftResponse>
{
public:
    explicit SendGiftResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(SendGiftResponse& reply) override;

private:
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<IGiftInfoProvider> _gifts;
    std::shared_ptr<UserModel> _user;
};

} // namespace Quadrel::Core
