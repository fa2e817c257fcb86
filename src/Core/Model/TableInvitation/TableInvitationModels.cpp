#include "Core/Model/TableInvitation/TableInvitationModels.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Friends/FriendModels.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Exception.h"

namespace Quadrel::Core {

void InviteTablePlayers::UpdateTableInvitePlayers(InviteTableType type, std::vector<InviteTablePlayer> players)
{
    for (InviteTablePlayer& player : players) {
        if (_invited.contains(player.Uid))
            player.IsInvited = true;
    }
    _lists[type] = std::move(players);
    OnInvitationPlayersUpdated.Raise(type);
}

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

void InviteTablePlayers::SetFriendInvitationPlayers(const std::vector<std::shared_ptr<FriendModel>>& friends)
{
    auto& list = _lists[InviteTableType::Friends];
    list.clear();
    for (const auto& friendModel : friends)
        if (friendModel) {
            InviteTablePlayer player = InviteTablePlayer::Builder::BuildFromFriend(*friendModel);
            // The list is rebuilt at every redraw; a friend invited once stays invited, as in the room list.
            player.IsInvited = _invited.contains(player.Uid);
            list.push_back(std::move(player));
        }
}

void InviteFromTableQueue::Add(InviteFromTableModel invitation)
{
    if (_queue.size() >= MaxQueued) {
        Logger::Warn("[InviteFromTableQueue] {0} invitations are waiting; the oldest is dropped", _queue.size());
        _queue.pop_front();
    }
    _queue.push_back(std::move(invitation));
    OnInvitationReceived.Raise();
}

InviteFromTableModel InviteFromTableQueue::Take()
{
    if (_queue.empty())
        throw InvalidOperationException("No invitation is queued.");
    InviteFromTableModel oldest = std::move(_queue.front());
    _queue.pop_front();
    return oldest;
}

bool InviteFromTableQueue::TryGetCurrentInvitation(InviteFromTableModel& model)
{
    if (_queue.empty())
        return false;
    model = Take();
    return true;
}

void InviteFromTableQueue::Dispose()
{
    Clear();
    OnInvitationReceived.Clear();
}

} // namespace Quadrel::Core
