/*
 * Decides who may be invited to the table and keeps the list of candidates fresh. Friend list
 * updates go straight into the players model, while a repeating interval asks the server for the
 * room's invitable users. Dispose ends both the subscription and the interval, and the destructor
 * calls it.
 */
#include "Core/Service/TableInvitation/InvitePlayersService.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/TableInvitation/InviteTablePlayers.h"
#include "Core/Model/TableInvitation/TableInvitationModels.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Timing/ITimingManager.h"

#include <algorithm>

namespace Quadrel::Core {

InvitePlayersService::InvitePlayersService(Services services) : _s(std::move(services))
{
    if (_s.Friends)
        _friendList.Add(_s.Friends->OnFriendListUpdated(), this, [this](const FriendList& friends) {
            if (_s.Players)
                _s.Players->SetFriendInvitationPlayers(friends);
        });
}

InvitePlayersService::~InvitePlayersService()
{
    Dispose();
}

bool InvitePlayersService::IsOtherPlayerEligibleForInvitation(std::int64_t userChips, std::int64_t uid,
                                                              std::int64_t maxChips) const
{
    if (_s.ActiveGame && std::ranges::any_of(_s.ActiveGame->GetPlayers(), [uid](const TablePlayerPtr& player) {
            return player && player->UserId == uid;
        }))
        return false;
    if (_s.Room && _s.Room->SpecialRoomType == RoomModel::SpecialRoomType::Plus)
        return false;
    // Without an active game the stake is 0, so a player with chips passes only when maxChips is
    // -1.
    const std::int64_t gameCost = _s.ActiveGame ? _s.ActiveGame->GameCost : 0;
    if (gameCost >= userChips)
        return false;
    // With a stake of 100 and the factor of 50, 101 to 4999 chips pass while 100 and 5000 do not;
    // a maxChips of -1 lifts only the upper bound.
    return userChips < RichStakes * gameCost || maxChips == -1;
}

void InvitePlayersService::StartInvitableUserInterval(bool startWithInvoke)
{
    if (startWithInvoke)
        RequestInvitableUsers();
    CancelInvitableUserInterval();
    // The callback holds the service weakly, so a running interval does not keep it alive.
    if (_s.Timing)
        _interval = _s.Timing->SetInterval(RefreshInterval, Weak(this, [this] { RequestInvitableUsers(); }));
}

void InvitePlayersService::CancelInvitableUserInterval()
{
    // The member is emptied before the disposal, so a repeated cancel finds null and does nothing.
    if (const auto interval = std::exchange(_interval, nullptr))
        interval->Dispose();
}

void InvitePlayersService::RequestInvitableUsers()
{
    // The list is asked for between hands only; while one is played the interval ticks on and sends nothing.
    if (!_s.Requests || !_s.Room ||
        (_s.ActiveGame && _s.ActiveGame->GameState.Value() == ActiveGameModel::State::Playing))
        return;
    _s.Requests->SendRoomInvitableUserListUpdate(_s.Room->Id, 0, RequestCount);
}

void InvitePlayersService::Dispose()
{
    _friendList.Clear();
    CancelInvitableUserInterval();
}

} // namespace Quadrel::Core
