/*
 * Turns a friend record into an invitable player. The invited flag starts false because it does
 * not come from the friend record; InviteTablePlayers sets it afterwards from the ids it keeps.
 */
#include "Core/Model/TableInvitation/TableInvitationModels.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Friends/FriendModels.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Exception.h"

namespace Quadrel::Core {

InviteTablePlayer InviteTablePlayer::Builder::BuildFromFriend(const FriendModel& friendModel)
{
    return {.Uid = friendModel.UserId,
            .Name = friendModel.Name,
            .Chips = friendModel.Chips,
            .Level = friendModel.Level,
            .IsInvited = false,
            .Image = friendModel.FacebookImageUrl,
            .IsFacebookFriend = friendModel.FType == Constants::Friend::FacebookType};
}

} // namespace Quadrel::Core
