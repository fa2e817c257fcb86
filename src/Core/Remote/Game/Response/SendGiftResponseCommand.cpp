/*
 * Shows a gift at the seats of its receivers. A failed reply, or one without a receiver list,
 * changes nothing. Sender and receivers are looked up by user id in the active game, and the gift
 * id is passed with them to ShowGiftAtSeat.
 */
#include "Core/Remote/Game/Response/SendGiftResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/Response/GiftAtSeat.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"

namespace Quadrel::Core {

SendGiftResponseCommand::SendGiftResponseCommand(const ServiceLocatorPtr& locator) :
    _friends(RequireService<IFriendsManager>(locator, "the friends manager")),
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _gifts(RequireService<IGiftInfoProvider>(locator, "the gift catalogue")),
    _user(RequireService<UserModel>(locator, "the user model"))
{}

void SendGiftResponseCommand::ExecuteCommand(SendGiftResponse& reply)
{
    if (reply.ErrorCode != ResultCode::Ok || !reply.ReceiversUid)
        return;
    const std::string senderId = reply.SenderUid.value_or("");
    const TablePlayerPtr sender = _game->GetPlayerFromUserId(senderId);
    for (const std::string& receiverId : *reply.ReceiversUid) {
        const TablePlayerPtr receiver = _game->GetPlayerFromUserId(receiverId);
        // A receiver who is not at the table is skipped and the loop goes on: for ids 5, 9 and 7
        // with 9 gone, 5 and 7 are still handled.
        if (!receiver)
            continue;
        // The block list is consulted only when this receiver is the local user.
        if (_user->UserId == receiverId && _friends->IsBlockedUser(senderId)) {
            Logger::Info("I did not receive gift, because user is blocked!");
            return;
        }
        ShowGiftAtSeat(_gifts, _game, reply.GiftId, sender, receiver);
    }
}

} // namespace Quadrel::Core
