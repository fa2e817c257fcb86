#pragma once

#include "Runtime/Object.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// The typed requests to the game server. Each is sent without waiting for its reply and returns nothing; the
/// reply reaches the models through its handler. A request made while the connection is down is dropped.
class IRequestService : public virtual Object
{
public:
    /// 1001.
    virtual void SendJoinRoom(std::int32_t roomId, std::int64_t minBet, std::int64_t maxBet) = 0;
    /// 1004.
    virtual void SendCreateTable(std::string name, std::int64_t gameCost, std::int32_t maxPlayerCount) = 0;
    /// 1016.
    virtual void SendGetRooms() = 0;
    /// 1027.
    virtual void SendAddFriend(std::int64_t uid) = 0;
    /// 1028.
    virtual void SendRespondFriendRequest(std::int64_t uid, bool deny) = 0;
    /// 1029.
    virtual void SendRemoveFriend(std::int64_t uid) = 0;
    /// 1040.
    virtual void SendFetchUserProfile(std::string uid) = 0;
    /// 1070.
    virtual void SendRoomCardInfo() = 0;
    /// 1081.
    virtual void SendFriendsList() = 0;
};

} // namespace Quadrel::Core
