/*
 * Passes a friend's changed presence on to the friends manager, casting the reply's status number
 * to the client's enum; the command itself keeps nothing from one reply to the next.
 */
#include "Core/Remote/Game/Response/FriendStatusResponseCommand.h"

#include "Core/Remote/PingResponse.h"
#include "Core/Service/Friends/FriendModels.h"
#include "Core/Service/Friends/IFriendsManager.h"

namespace Quadrel::Core {

FriendStatusResponseCommand::FriendStatusResponseCommand(const ServiceLocatorPtr& locator) :
    _friends(RequireService<IFriendsManager>(locator, "the friends manager"))
{}

void FriendStatusResponseCommand::ExecuteCommand(FriendStatusResponse& reply)
{
    _friends->UpdateFriendStatus(reply.UId, static_cast<FriendStatus>(reply.Status));
}

} // namespace Quadrel::Core
