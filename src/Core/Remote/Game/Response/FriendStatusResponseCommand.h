/*
 * Declares the command that carries one friend's presence change from a server reply to the
 * friends manager.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/FriendsResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class IFriendsManager;

class FriendStatusResponseCommand final : public AbstractResponseCommand<FriendStatusResponse>
{
public:
    explicit FriendStatusResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(FriendStatusResponse& reply) override;

private:
    // Has to be set: ExecuteCommand calls it without a null test.
    std::shared_ptr<IFriendsManager> _friends;
};

} // namespace Quadrel::Core
