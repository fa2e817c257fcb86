/*
 * Keeps one list per invite type, while the invited ids are shared by both, so a player invited
 * from one list is also marked in the other.
 */
#include "Core/Model/TableInvitation/InviteTablePlayers.h"

#include "Core/Model/TableInvitation/TableInvitationModels.h"
#include "Core/Service/Friends/FriendModels.h"

namespace Quadrel::Core {

void InviteTablePlayers::UpdateTableInvitePlayers(InviteTableType type, std::vector<InviteTablePlayer> players)
{
    for (InviteTablePlayer& player : players) {
        // This only ever sets the flag; a player who arrives already marked stays marked.
        if (_invited.contains(player.Uid))
            player.IsInvited = true;
    }
    _lists[type] = std::move(players);
    // The list is stored first, so listeners that read it back get the new one.
    OnInvitationPlayersUpdated.Raise(type);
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

} // namespace Quadrel::Core
