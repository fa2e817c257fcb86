#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Quadrel::Core {

struct FriendModel;

/// A player the user can invite to the table, or one already sitting at a table the user is invited to.
struct InviteTablePlayer
{
    std::int64_t Uid = 0;
    std::string Name;
    std::int64_t Chips = 0;
    int Level = 0;
    bool IsInvited = false;
    /// The picture address.
    std::string Image;
    bool IsFacebookFriend = false;

    /// A real player with a picture address.
    bool HasImage() const { return Uid >= 1 && !Image.empty(); }
    bool operator==(const InviteTablePlayer& other) const { return Uid == other.Uid; }

    struct Builder
    {
        static InviteTablePlayer BuildFromFriend(const FriendModel& friendModel);
    };
};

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

/// An invitation to a table, as it reached the user.
struct InviteFromTableModel
{
    std::int64_t InviterUid = 0;
    std::int64_t GameCost = 0;
    std::int64_t GameSafe = 0;
    int MaxPlayerCount = 0;
    bool IsPlus = false;
    std::vector<InviteTablePlayer> WaitingPlayers;
};

/// The invitations that came while the menu was open, oldest first, for the invitation popup. It holds at most
/// `MaxQueued`: a flood of invitations drops the oldest, which have gone stale by then. Leaving the menu empties it.
class InviteFromTableQueue final : public IDisposable
{
public:
    static constexpr std::size_t MaxQueued = 20;

    void Add(InviteFromTableModel invitation);
    bool IsEmpty() const { return _queue.empty(); }
    std::size_t Count() const { return _queue.size(); }
    /// The oldest invitation; the queue must not be empty.
    InviteFromTableModel Take();
    /// Takes the oldest invitation into `model` when one waits; otherwise leaves `model` alone and returns false.
    bool TryGetCurrentInvitation(InviteFromTableModel& model);
    /// Drops every waiting invitation.
    void Clear() { _queue.clear(); }
    /// Drops every waiting invitation and every listener.
    void Dispose() override;

    Event<> OnInvitationReceived;

private:
    std::deque<InviteFromTableModel> _queue;
};

} // namespace Quadrel::Core
