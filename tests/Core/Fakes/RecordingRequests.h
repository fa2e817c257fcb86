#pragma once

#include "Core/Service/Request/IRequestService.h"
#include "Runtime/Format.h"

#include <optional>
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
    // The rest are written down by message number alone.
    void SendAcceptTableInvitation(std::int64_t) override { Record("1045"); }
    void SendAuthenticate(const AuthenticateRequest& request) override
    {
        LastAuthenticate = request;
        Record("1000");
    }
    void SendChatMessage(const std::string&) override { Record("2004"); }
    void SendVuredCancelPlayNow() override { Record("5006"); }
    void SendVuredEnter() override { Record("5001"); }
    void SendVuredLeave() override { Record("5003"); }
    void SendVuredPlayNow(std::int64_t) override { Record("5004"); }
    void SendDrawTile(int) override { Record("2002"); }
    void SendGameEnd(int, const std::vector<std::vector<int>>&) override { Record("2007"); }
    void SendGetChips() override { Record("1017"); }
    void SendGetRoomData(int, std::int64_t, std::int64_t) override { Record("1005"); }
    void SendGetTableData(int) override { Record("1006"); }
    void SendGift(const std::vector<std::int64_t>&, int) override { Record("1033"); }
    void SendGoToDouble() override { Record("2006"); }
    void SendJoinFriendGame(std::int64_t) override { Record("1003"); }
    void SendJoinGame(int, bool) override { Record("1002"); }
    void SendLeaderboardDaily() override { Record("1037"); }
    void SendLeaderboard() override { Record("1022"); }
    void SendLeaveRoom() override { Record("1018"); }
    void SendLegal(bool, bool, const std::string&) override { Record("9000"); }
    void SendNotifyUserBoughtChips() override { Record("1041"); }
    void SendQuickPlay() override { Record("1020"); }
    void SendReturnToRoom() override { Record("1009"); }
    void SendRoomInvitableUserListUpdate(int, int, int) override { Record("1042"); }
    void SendSit(int) override { Record("1019"); }
    void SendStartGameByOwner() override { Record("1010"); }
    void SendTableInviteUser(std::int64_t) override { Record("1043"); }
    void SendThrowTile(int) override { Record("2003"); }
    void SendTimeBonus() override { Record("1049"); }
    void SendTrump() override { Record("2009"); }
    void SendUsersInRoom(int, int, int) override { Record("1038"); }
    void SendPreviousWeekLeaderboard(const std::vector<std::string>&) override { Record("1060"); }
    void SendWeeklyLeaderboard(const std::vector<std::string>&) override { Record("1050"); }
    void SendVedozoEnter() override { Record("4101"); }
    void SendVedozoStart(const std::string&) override { Record("4102"); }
    void SendVedozoMatchMake(const std::optional<std::string>&) override { Record("4104"); }
    void SendCancelVedozoMatchMake() override { Record("4106"); }
    void SendVedozoRetry(const std::string&, int) override { Record("4108"); }
    void SendVedozoRetryCancel() override { Record("4109"); }
    void SendVedozoBuyOptions(const std::string&, const std::string&, bool) override { Record("4110"); }
    void SendVedozoBuyOptionCancel(const std::string&) override { Record("4111"); }
    void SendVedozoBuyOptionsCancel(const std::vector<std::string>&) override { Record("4111"); }
    void SendVedozoMiniPrize(const std::string&) override { Record("4112"); }
    void SendVedozoFinalPrize() override { Record("4113"); }
    void SendVedozoUserStatus() override { Record("4120"); }
    void SendVedozoLobbyLeave() override { Record("4103"); }
    void SendVedozoAnnouncementStatistics() override { Record("4121"); }
    void SendFillBotForDefaultGameRequest() override { Record("7100"); }
    void SendFillBotPlayersForRiskyAndVedozoGameRequest() override { Record("7101"); }
    void SendWatchAndPlayEnter() override { Record("1025"); }
    void SendContinuousPlayEnter() override { Record("1026"); }

    /// The lines so far, which are then forgotten.
    std::vector<std::string> Take() { return std::exchange(Sent, {}); }

    std::vector<std::string> Sent;
    std::optional<AuthenticateRequest> LastAuthenticate;

private:
    void Record(std::string line) { Sent.push_back(std::move(line)); }
};

} // namespace Quadrel::Core::Testing
