/*
 * Turns each request into one line of text that a test can compare. The Send methods build the
 * line and pass it to Record, which appends it to Sent, so the lines stand in call order. Nothing
 * is answered, so a test that needs a server reply has to deliver it by other means. Take hands
 * the lines over and empties the list, which lets a test check one step at a time.
 */
#pragma once

#include "Core/Service/Request/IRequestService.h"
#include "Runtime/Format.h"

#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// The game-server requests that were sent, one line each: the message's name and its parameters.
class RecordingRequests final : public IRequestService
{
public:
    void SendJoinRoom(std::int32_t roomId, std::int64_t minBet, std::int64_t maxBet) override
    {
        // Room 3 with bets from 100 to 500 gives "JoinRoom room=3 min=100 max=500". Tests compare
        // the whole text, so a change to the wording or spacing here breaks them.
        Record(Format("JoinRoom room={0} min={1} max={2}", roomId, minBet, maxBet));
    }
    void SendCreateTable(std::string name, std::int64_t gameCost, std::int32_t maxPlayerCount) override
    {
        Record(Format("CreateTable name={0} gameCost={1} maxPlayerCount={2}", name, gameCost, maxPlayerCount));
    }
    void SendGetRooms() override { Record("GetRooms"); }
    void SendAddFriend(std::int64_t uid) override { Record(Format("AddFriend uid={0}", uid)); }
    void SendRespondFriendRequest(std::int64_t uid, bool deny) override
    {
        // The line says ApproveFriend for a refusal too; only the deny value tells the two answers
        // apart.
        Record(Format("ApproveFriend uid={0} deny={1}", uid, deny));
    }
    void SendRemoveFriend(std::int64_t uid) override { Record(Format("RemoveFriend uid={0}", uid)); }
    // The id is text here but a number in the friend requests; both are written in the same uid=
    // form.
    void SendFetchUserProfile(std::string uid) override { Record(Format("FetchUserProfile uid={0}", uid)); }
    void SendRoomCardInfo() override { Record("RoomCardInfo"); }
    void SendFriendsList() override { Record("FriendsList"); }
    // The rest are written down by message name alone.
    void SendAcceptTableInvitation(std::int64_t) override { Record("AcceptTableInvitation"); }
    void SendAuthenticate(const AuthenticateRequest& request) override
    {
        // The line holds only the name, so the whole request is kept here for tests that look at
        // its fields. A later request replaces it, and Take leaves it in place.
        LastAuthenticate = request;
        Record("Authenticate");
    }
    void SendChatMessage(const std::string&) override { Record("ChatMessage"); }
    void SendVuredCancelPlayNow() override { Record("VuredCancelPlayNow"); }
    void SendVuredEnter() override { Record("VuredEnter"); }
    void SendVuredLeave() override { Record("VuredLeave"); }
    void SendVuredPlayNow(std::int64_t) override { Record("VuredPlayNow"); }
    void SendDrawTile(int) override { Record("DrawTile"); }
    void SendGameEnd(int, const std::vector<std::vector<int>>&) override { Record("GameEnd"); }
    void SendGetChips() override { Record("GetChips"); }
    void SendGetRoomData(int, std::int64_t, std::int64_t) override { Record("GetRoomData"); }
    void SendGetTableData(int) override { Record("GetTableData"); }
    // This line keeps the Send prefix, unlike the others, so a test has to expect "SendGift".
    void SendGift(const std::vector<std::int64_t>&, int) override { Record("SendGift"); }
    void SendGoToDouble() override { Record("GoToDouble"); }
    void SendJoinFriendGame(std::int64_t) override { Record("JoinFriendGame"); }
    void SendJoinGame(int, bool) override { Record("JoinGame"); }
    void SendLeaderboardDaily() override { Record("LeaderboardDaily"); }
    void SendLeaderboard() override { Record("Leaderboard"); }
    void SendLeaveRoom() override { Record("LeaveRoom"); }
    void SendLegal(bool, bool, const std::string&) override { Record("Legal"); }
    void SendNotifyUserBoughtChips() override { Record("NotifyUserBoughtChips"); }
    void SendQuickPlay() override { Record("QuickPlay"); }
    void SendReturnToRoom() override { Record("ReturnToRoom"); }
    void SendRoomInvitableUserListUpdate(int, int, int) override { Record("RoomInvitableUserListUpdate"); }
    void SendSit(int) override { Record("Sit"); }
    void SendStartGameByOwner() override { Record("StartGameByOwner"); }
    void SendTableInviteUser(std::int64_t) override { Record("TableInviteUser"); }
    void SendThrowTile(int) override { Record("ThrowTile"); }
    void SendTimeBonus() override { Record("TimeBonus"); }
    void SendTrump() override { Record("Trump"); }
    void SendUsersInRoom(int, int, int) override { Record("UsersInRoom"); }
    void SendPreviousWeekLeaderboard(const std::vector<std::string>&) override { Record("PreviousWeekLeaderboard"); }
    void SendWeeklyLeaderboard(const std::vector<std::string>&) override { Record("WeeklyLeaderboard"); }
    void SendVedozoEnter() override { Record("VedozoEnter"); }
    // The payment type follows the name after a space, without a label: "card" gives "VedozoStart
    // card".
    void SendVedozoStart(const std::string& paymentType) override { Record("VedozoStart " + paymentType); }
    void SendVedozoMatchMake(const std::optional<std::string>&) override { Record("VedozoMatchMake"); }
    // The name in the line puts Cancel last, unlike the method's name.
    void SendCancelVedozoMatchMake() override { Record("VedozoMatchMakeCancel"); }
    void SendVedozoRetry(const std::string& paymentType, int life) override
    {
        // The payment type has no label but the life count does: "card" with 2 gives "VedozoRetry
        // card life=2".
        Record(Format("VedozoRetry {0} life={1}", paymentType, life));
    }
    void SendVedozoRetryCancel() override { Record("VedozoRetryCancel"); }
    void SendVedozoBuyOptions(const std::string& paymentType, const std::string& option, bool multiple) override
    {
        Record(Format("VedozoBuyOptions {0} {1} multiple={2}", paymentType, option, multiple));
    }
    // Uses the plural name, so cancelling one option reads the same as cancelling a list that
    // holds just that option.
    void SendVedozoBuyOptionCancel(const std::string& option) override { Record("VedozoBuyOptionsCancel " + option); }
    void SendVedozoBuyOptionsCancel(const std::vector<std::string>& options) override
    {
        // Options are added in the order given, each after a space: "a" and "b" give
        // "VedozoBuyOptionsCancel a b". An empty list leaves the bare name, and a line is still
        // recorded.
        std::string line = "VedozoBuyOptionsCancel";
        for (const auto& option : options)
            line += " " + option;
        Record(line);
    }
    void SendVedozoMiniPrize(const std::string& type) override { Record("VedozoMiniPrize " + type); }
    void SendVedozoFinalPrize() override { Record("VedozoFinalPrize"); }
    void SendVedozoUserStatus() override { Record("VedozoUserStatus"); }
    void SendVedozoLobbyLeave() override { Record("VedozoLobbyLeave"); }
    void SendVedozoAnnouncementStatistics() override { Record("VedozoAnnouncementStatistics"); }
    // The line leaves out the method's Request ending, as does the next one.
    void SendFillBotForDefaultGameRequest() override { Record("FillBotForDefaultGame"); }
    void SendFillBotPlayersForRiskyAndVedozoGameRequest() override { Record("FillBotPlayersForRiskyAndVedozoGame"); }
    void SendWatchAndPlayEnter() override { Record("WatchAndPlayEnter"); }
    void SendContinuousPlayEnter() override { Record("ContinuousPlayEnter"); }

    /// The lines so far, which are then forgotten.
    std::vector<std::string> Take() { return std::exchange(Sent, {}); }

    // Reading this directly leaves the lines in place, so they turn up again in the next Take.
    std::vector<std::string> Sent;
    std::optional<AuthenticateRequest> LastAuthenticate;

private:
    void Record(std::string line) { Sent.push_back(std::move(line)); }
};

} // namespace Quadrel::Core::Testing
