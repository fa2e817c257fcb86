/*
 * Rebuilds the room's invite list from a server reply. A failed reply, or one without a list,
 * leaves the present players in place. Otherwise each user passes through the friends manager and
 * the invite rules, and those who remain are converted and handed to the shared InviteTablePlayers
 * in one update.
 */
#include "Core/Remote/Game/Response/RoomInvitableUserListUpdateResponseCommand.h"

#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/TableInvitation/InviteTablePlayers.h"
#include "Core/Model/TableInvitation/TableInvitationModels.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/TableInvitation/IInvitePlayersService.h"

namespace Quadrel::Core {

RoomInvitableUserListUpdateResponseCommand::RoomInvitableUserListUpdateResponseCommand(
    const ServiceLocatorPtr& locator) :
    _eligibility(RequireService<IInvitePlayersService>(locator, "the invite rules")),
    _players(RequireService<InviteTablePlayers>(locator, "the invite lists")),
    _pictures(OptionalService<IFacebookService>(locator)),
    _friends(RequireService<IFriendsManager>(locator, "the friends manager")),
    _room(RequireService<CurrentRoomModel>(locator, "the current room"))
{}

void RoomInvitableUserListUpdateResponseCommand::ExecuteCommand(RoomInvitableUserListUpdateResponse& reply)
{
    if (reply.ErrorCode != ResultCode::Ok)
        return;
    if (!reply.InvitableUsers) {
        Logger::Warn("[RoomInvitableUserListUpdateResponseCommand]::ExecuteCommand no user list; the list stays");
        return;
    }
    // Reached only with a list in hand, so an empty list from the server does empty the invite
    // list, while a missing one does not.
    _players->GetInvitationPlayers(InviteTableType::Room).clear();
    std::vector<InviteTablePlayer> list;
    for (const InvitableUserEntry& entry : *reply.InvitableUsers) {
        // The stake limit is the current room's MaxChips at the moment the reply is handled.
        if (_friends->IsMyFriend(entry.Uid) ||
            !_eligibility->IsOtherPlayerEligibleForInvitation(entry.Chips, entry.Uid, _room->MaxChips))
            continue;
        // Entries start as not invited; marks from the previous list are not carried over.
        list.push_back({.Uid = entry.Uid,
                        .Name = entry.Name.value_or(""),
                        .Chips = entry.Chips,
                        .Level = entry.Level,
                        .IsInvited = false,
                        .Image = SeatPictureUrl(_pictures.get(), entry.Uid)});
    }
    _players->UpdateTableInvitePlayers(InviteTableType::Room, std::move(list));
}

} // namespace Quadrel::Core
