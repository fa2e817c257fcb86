#pragma once

#include "Core/Service/Request/IRequestService.h"
#include "Runtime/Format.h"

#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// The game-server requests that were sent, one line each: the message number and its parameters.
class RecordingRequests final : public IRequestService
{
public:
    void SendJoinRoom(std::int32_t roomId, std::int64_t minBet, std::int64_t maxBet) override
    {
        Record(Format("1001 room={0} min={1} max={2}", roomId, minBet, maxBet));
    }
    void SendCreateTable(std::string name, std::int64_t gameCost, std::int32_t maxPlayerCount) override
    {
        Record(Format("1004 name={0} gameCost={1} maxPlayerCount={2}", name, gameCost, maxPlayerCount));
    }
    void SendGetRooms() override { Record("1016"); }
    void SendAddFriend(std::int64_t uid) override { Record(Format("1027 uid={0}", uid)); }
    void SendRespondFriendRequest(std::int64_t uid, bool deny) override
    {
        Record(Format("1028 uid={0} deny={1}", uid, deny));
    }
    void SendRemoveFriend(std::int64_t uid) override { Record(Format("1029 uid={0}", uid)); }
    void SendFetchUserProfile(std::string uid) override { Record(Format("1040 uid={0}", uid)); }
    void SendRoomCardInfo() override { Record("1070"); }
    void SendFriendsList() override { Record("1081"); }

    /// The lines so far, which are then forgotten.
    std::vector<std::string> Take() { return std::exchange(Sent, {}); }

    std::vector<std::string> Sent;

private:
    void Record(std::string line) { Sent.push_back(std::move(line)); }
};

} // namespace Quadrel::Core::Testing
