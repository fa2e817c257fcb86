/*
 * Passes a friend's removal on to the friends manager once the server has confirmed it.
 */
#include "Core/Remote/Game/Response/RemoveFriendResponseCommand.h"

#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Friends/IFriendsManager.h"

namespace Quadrel::Core {

RemoveFriendResponseCommand::RemoveFriendResponseCommand(const ServiceLocatorPtr& locator) :
    _friends(RequireService<IFriendsManager>(locator, "the friends manager"))
{}

void RemoveFriendResponseCommand::ExecuteCommand(RemoveFriendResponse& reply)
{
    // With any other result the manager is not called, so a refused removal takes nobody off.
    if (reply.ErrorCode == ResultCode::Ok)
        _friends->RemoveFriend(reply.Uid);
}

} // namespace Quadrel::Core
