#pragma once

#include "Core/Model/TableInvitation/TableInvitationModels.h"
#include "Runtime/Enum.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace Quadrel::Core {

struct FriendModel;

enum class InviteTableType { Room = 0, Friends = 1 };

QUADREL_ENUM(InviteTableType, Room, Friends)

/// The players the user may invite to the table, by list, with the ids the user has already invited.
class InviteTablePlayers final : public Object
{
public:
    std::vector<InviteTablePlayer>& GetInvitationPlayers(InviteTableType type) { return _lists[type]; }
    /// Stores the list, marks everyone the user has invited, and tells the listeners.
    void UpdateTableInvitePlayers(InviteTableType type, std::vector<InviteTablePlayer> players);
    void AddInvitedPlayers(std::int64_t uid) { _invited.insert(uid); }
    /// Rebuilds the friends list from `friends`, in their order, marking everyone the user has invited; tells nobody.
    void SetFriendInvitationPlayers(const std::vector<std::shared_ptr<FriendModel>>& friends);
    bool IsInvited(std::int64_t uid) const { return _invited.contains(uid); }

    Event<InviteTableType> OnInvitationPlayersUpdated;

private:
    std::map<InviteTableType, std::vector<InviteTablePlayer>> _lists;
    std::set<std::int64_t> _invited;
};

} // namespace Quadrel::Core
