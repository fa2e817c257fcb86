/*
 * Declares the handler that applies a confirmed friend removal.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/FriendsResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

// A forward declaration is enough for the shared pointer below and spares includers the manager's
// header.
class IFriendsManager;

class RemoveFriendResponseCommand final : public AbstractResponseCommand<RemoveFriendResponse>
{
public:
    explicit RemoveFriendResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(RemoveFriendResponse& reply) override;

private:
    // Not null after construction, because RequireService throws otherwise.
    std::shared_ptr<IFriendsManager> _friends;
};

} // namespace Quadrel::Core
