/*
 * Stands in for the request service in tests: a call sends nothing and instead appends one string
 * to a shared list, so the order of entries is the order of calls. Five of the overrides use short
 * lower-case words, three of them followed by a number, while the rest write their own method name
 * and drop their arguments. The finishing request also keeps the tiles it was given, beside the
 * list. Nothing here clears either member, so entries pile up for as long as the object lives,
 * unless a test resets the public fields itself.
 */
#pragma once

#include "Core/Service/Request/IRequestService.h"

#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// Records the table's own requests with what they carry, and every other one by its operation's name.
class TableRequestRecorder final : public IRequestService
{
public:
    void SendAcceptTableInvitation(std::int64_t) override { Log.push_back("SendAcceptTableInvitation"); }
    void SendAddFriend(std::int64_t) override { Log.push_back("SendAddFriend"); }
    // The flag is dropped, so calls with true and with false leave identical entries; a test that
    // must tell them apart needs the value added to the string.
    void SendRespondFriendRequest(std::int64_t, bool) override { Log.push_back("SendRespondFriendRequest"); }
    void SendAuthenticate(const AuthenticateRequest&) override { Log.push_back("SendAuthenticate"); }
    void SendChatMessage(const std::string&) override { Log.push_back("SendChatMessage"); }
    void SendCreateTable(std::string, std::int64_t, int) override { Log.push_back("SendCreateTable"); }
    void SendVuredCancelPlayNow() override { Log.push_back("SendVuredCancelPlayNow"); }
    void SendVuredEnter() override { Log.push_back("SendVuredEnter"); }
    void SendVuredLeave() override { Log.push_back("SendVuredLeave"); }
    void SendVuredPlayNow(std::int64_t) override { Log.push_back("SendVuredPlayNow"); }
    // The argument goes after one space in decimal, so SendDrawTile(1) logs "draw 1". Tests that
    // compare whole strings depend on this exact spelling and spacing.
    void SendDrawTile(int from) override { Log.push_back("draw " + std::to_string(from)); }
    void SendFetchUserProfile(std::string) override { Log.push_back("SendFetchUserProfile"); }
    void SendFriendsList() override { Log.push_back("SendFriendsList"); }
    // Splits the request in two: the thrown tile goes into the log text, while the nested tile
    // lists are kept as data, so they can be compared without parsing a string.
    void SendGameEnd(int lastThrownTile, const std::vector<std::vector<int>>& finishTiles) override
    {
        Log.push_back("finish " + std::to_string(lastThrownTile));
        // Copies the lists, so the caller may change or destroy its own afterwards. A second
        // finish replaces the first one's tiles, although both log entries remain.
        Hand = finishTiles;
    }
    void SendGetChips() override { Log.push_back("SendGetChips"); }
    void SendGetRoomData(int, std::int64_t, std::int64_t) override { Log.push_back("SendGetRoomData"); }
    void SendGetRooms() override { Log.push_back("SendGetRooms"); }
    void SendGetTableData(int) override { Log.push_back("SendGetTableData"); }
    void SendGift(const std::vector<std::int64_t>&, int) override { Log.push_back("SendGift"); }
    // Carries no argument, so the bare word is the whole entry, without a trailing space.
    void SendGoToDouble() override { Log.push_back("double"); }
    void SendJoinFriendGame(std::int64_t) override { Log.push_back("SendJoinFriendGame"); }
    void SendJoinGame(int, bool) override { Log.push_back("SendJoinGame"); }
    void SendJoinRoom(int, std::int64_t, std::int64_t) override { Log.push_back("SendJoinRoom"); }
    void SendLeaderboardDaily() override { Log.push_back("SendLeaderboardDaily"); }
    void SendLeaderboard() override { Log.push_back("SendLeaderboard"); }
    void SendLeaveRoom() override { Log.push_back("SendLeaveRoom"); }
    void SendLegal(bool, bool, const std::string&) override { Log.push_back("SendLegal"); }
    void SendNotifyUserBoughtChips() override { Log.push_back("SendNotifyUserBoughtChips"); }
    void SendQuickPlay() override { Log.push_back("SendQuickPlay"); }
    void SendRemoveFriend(std::int64_t) override { Log.push_back("SendRemoveFriend"); }
    void SendReturnToRoom() override { Log.push_back("SendReturnToRoom"); }
    void SendRoomInvitableUserListUpdate(int, int, int) override { Log.push_back("SendRoomInvitableUserListUpdate"); }
    void SendSit(int) override { Log.push_back("SendSit"); }
    void SendStartGameByOwner() override { Log.push_back("SendStartGameByOwner"); }
    void SendTableInviteUser(std::int64_t) override { Log.push_back("SendTableInviteUser"); }
    // No range check is made: a tile of 12 gives "throw 12", and a negative value is written with
    // its minus sign.
    void SendThrowTile(int tile) override { Log.push_back("throw " + std::to_string(tile)); }
    void SendTimeBonus() override { Log.push_back("SendTimeBonus"); }
    void SendTrump() override { Log.push_back("trump"); }
    void SendUsersInRoom(int, int, int) override { Log.push_back("SendUsersInRoom"); }
    void SendPreviousWeekLeaderboard(const std::vector<std::string>&) override
    {
        Log.push_back("SendPreviousWeekLeaderboard");
    }
    void SendWeeklyLeaderboard(const std::vector<std::string>&) override { Log.push_back("SendWeeklyLeaderboard"); }
    void SendVedozoEnter() override { Log.push_back("SendVedozoEnter"); }
    void SendVedozoStart(const std::string&) override { Log.push_back("SendVedozoStart"); }
    // An empty optional and a filled one give the same entry, since the value is never looked at.
    void SendVedozoMatchMake(const std::optional<std::string>&) override { Log.push_back("SendVedozoMatchMake"); }
    void SendCancelVedozoMatchMake() override { Log.push_back("SendCancelVedozoMatchMake"); }
    void SendVedozoRetry(const std::string&, int) override { Log.push_back("SendVedozoRetry"); }
    void SendVedozoRetryCancel() override { Log.push_back("SendVedozoRetryCancel"); }
    void SendVedozoBuyOptions(const std::string&, const std::string&, bool) override
    {
        Log.push_back("SendVedozoBuyOptions");
    }
    // This entry differs from that of the list-taking override below by a single "s", so match the
    // full string and not a prefix.
    void SendVedozoBuyOptionCancel(const std::string&) override { Log.push_back("SendVedozoBuyOptionCancel"); }
    void SendVedozoBuyOptionsCancel(const std::vector<std::string>&) override
    {
        Log.push_back("SendVedozoBuyOptionsCancel");
    }
    void SendVedozoMiniPrize(const std::string&) override { Log.push_back("SendVedozoMiniPrize"); }
    void SendVedozoFinalPrize() override { Log.push_back("SendVedozoFinalPrize"); }
    void SendVedozoUserStatus() override { Log.push_back("SendVedozoUserStatus"); }
    void SendVedozoLobbyLeave() override { Log.push_back("SendVedozoLobbyLeave"); }
    void SendVedozoAnnouncementStatistics() override { Log.push_back("SendVedozoAnnouncementStatistics"); }
    void SendRoomCardInfo() override { Log.push_back("SendRoomCardInfo"); }
    void SendFillBotForDefaultGameRequest() override { Log.push_back("SendFillBotForDefaultGameRequest"); }
    void SendFillBotPlayersForRiskyAndVedozoGameRequest() override
    {
        Log.push_back("SendFillBotPlayersForRiskyAndVedozoGameRequest");
    }
    void SendWatchAndPlayEnter() override { Log.push_back("SendWatchAndPlayEnter"); }
    void SendContinuousPlayEnter() override { Log.push_back("SendContinuousPlayEnter"); }

    // Public so that tests can read it directly or clear it between steps; one entry per call,
    // oldest first.
    std::vector<std::string> Log;
    // Tiles of the latest finish only. Empty both before any finish and after one that passed no
    // lists, so look for a "finish" entry in the log to tell these cases apart.
    std::vector<std::vector<int>> Hand;
};

} // namespace Quadrel::Core::Testing
