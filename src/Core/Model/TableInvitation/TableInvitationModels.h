#pragma once

#include <cstdint>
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

} // namespace Quadrel::Core
