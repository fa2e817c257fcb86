#pragma once

#include "Core/Remote/Game/Response/AuthenticateResponse.h"

namespace Quadrel::Core {

// The friend list's messages. The roster's records are shared with the sign-in reply.

/// FriendsList.
struct FriendsListResponse final : IResponse
{
    std::optional<FriendResponseEntryContainer> FriendResponseEntryList;

    void MapJson(Platform::JsonFields& json);
};

/// FriendStatus: a friend's presence changed.
struct FriendStatusResponse final : IResponse
{
    std::int64_t UId = 0;
    int Status = 0;

    void MapJson(Platform::JsonFields& json);
};

/// AddFriend: a friend request, to the user or confirming the user's own.
struct AddFriendResponse final : IResponse
{
    /// The user the request is addressed to.
    std::int64_t TargetUid = 0;
    /// The user who asks.
    std::int64_t SourceUid = 0;
    std::int64_t SourceChips = 0;
    std::optional<std::string> SourceName;

    void MapJson(Platform::JsonFields& json);
};

/// ApproveFriend: the answer to a friend request.
struct ApproveFriendResponse final : IResponse
{
    /// The user who answered.
    std::int64_t Uid = 0;
    std::int64_t Chips = 0;
    std::optional<std::string> Name;
    bool IsDenied = false;

    void MapJson(Platform::JsonFields& json);
};

/// RemoveFriend.
struct RemoveFriendResponse final : IResponse
{
    std::int64_t Uid = 0;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
