#pragma once

#include "Runtime/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quadrel::Core {

/// The experiment flags that the sign-in request carries under "dravex".
struct AuthCommandDravexData
{
    struct Flag
    {
        bool Active = false;
    };

    Flag ContinuousPlay;
    Flag WatchAndPlay;
};

/// What the sign-in request carries, in wire order.
struct AuthenticateRequest
{
    std::string ConnectionType;
    std::string Culture;
    std::string DeviceId;
    /// The web login's token.
    std::string DeviceToken;
    int DeviceType = 0;
    std::string Email;
    int FriendCount = 0;
    /// "true" or "false", as a text.
    std::string IsFacebook;
    std::string Name;
    std::vector<std::int64_t> Roster;
    /// The web login's game-server secret.
    std::string Secret;
    std::int64_t UserId = 0;
    int VersionCode = 0;
    bool Room = true;
    AuthCommandDravexData AuthCommandDravexData;
    /// Absent goes out as an empty list.
    std::optional<std::vector<std::pair<std::string, std::string>>> AdditionalExperimentInfo;
};

/// Every request the client sends to the game server, one operation each. Nothing waits for a reply here: replies
/// arrive through their handlers. While the connection is down nothing is sent and the message layer reports the drop.
class IRequestService : public virtual Object
{
public:
    virtual void SendAcceptTableInvitation(std::int64_t inviterUid) = 0;
    virtual void SendAddFriend(std::int64_t uid) = 0;
    /// "deny" (1) goes out only when the request is denied.
    virtual void SendRespondFriendRequest(std::int64_t uid, bool deny) = 0;
    virtual void SendAuthenticate(const AuthenticateRequest& request) = 0;
    virtual void SendChatMessage(const std::string& message) = 0;
    virtual void SendCreateTable(std::string name, std::int64_t gameCost, int maxPlayerCount) = 0;
    virtual void SendVuredCancelPlayNow() = 0;
    virtual void SendVuredEnter() = 0;
    virtual void SendVuredLeave() = 0;
    virtual void SendVuredPlayNow(std::int64_t tableId) = 0;
    virtual void SendDrawTile(int from) = 0;
    /// The user id travels as text here.
    virtual void SendFetchUserProfile(std::string uid) = 0;
    virtual void SendFriendsList() = 0;
    virtual void SendGameEnd(int lastThrownTile, const std::vector<std::vector<int>>& finishTiles) = 0;
    virtual void SendGetChips() = 0;
    virtual void SendGetRoomData(int roomId, std::int64_t minChip, std::int64_t maxChip) = 0;
    virtual void SendGetRooms() = 0;
    virtual void SendGetTableData(int tableId) = 0;
    virtual void SendGift(const std::vector<std::int64_t>& receiverUid, int giftId) = 0;
    virtual void SendGoToDouble() = 0;
    virtual void SendJoinFriendGame(std::int64_t friendUid) = 0;
    virtual void SendJoinGame(int gameId, bool autoJoin) = 0;
    virtual void SendJoinRoom(int roomId, std::int64_t minBet, std::int64_t maxBet) = 0;
    virtual void SendLeaderboardDaily() = 0;
    virtual void SendLeaderboard() = 0;
    virtual void SendLeaveRoom() = 0;
    virtual void SendLegal(bool updateTos, bool updatePp, const std::string& from) = 0;
    virtual void SendNotifyUserBoughtChips() = 0;
    virtual void SendQuickPlay() = 0;
    virtual void SendRemoveFriend(std::int64_t uid) = 0;
    virtual void SendReturnToRoom() = 0;
    virtual void SendRoomInvitableUserListUpdate(int roomId, int start, int count) = 0;
    virtual void SendSit(int pos) = 0;
    virtual void SendStartGameByOwner() = 0;
    virtual void SendTableInviteUser(std::int64_t uid) = 0;
    virtual void SendThrowTile(int tile) = 0;
    virtual void SendTimeBonus() = 0;
    virtual void SendTrump() = 0;
    virtual void SendUsersInRoom(int roomId, int start, int count) = 0;
    virtual void SendPreviousWeekLeaderboard(const std::vector<std::string>& attributes) = 0;
    virtual void SendWeeklyLeaderboard(const std::vector<std::string>& attributes) = 0;
    virtual void SendVedozoEnter() = 0;
    virtual void SendVedozoStart(const std::string& paymentType) = 0;
    /// An absent or empty variant goes out as the empty text.
    virtual void SendVedozoMatchMake(const std::optional<std::string>& groupVariant) = 0;
    virtual void SendCancelVedozoMatchMake() = 0;
    virtual void SendVedozoRetry(const std::string& paymentType, int life) = 0;
    virtual void SendVedozoRetryCancel() = 0;
    virtual void SendVedozoBuyOptions(const std::string& paymentType, const std::string& option,
                                      bool isMultiplePopup) = 0;
    virtual void SendVedozoBuyOptionCancel(const std::string& option) = 0;
    virtual void SendVedozoBuyOptionsCancel(const std::vector<std::string>& options) = 0;
    virtual void SendVedozoMiniPrize(const std::string& type) = 0;
    virtual void SendVedozoFinalPrize() = 0;
    virtual void SendVedozoUserStatus() = 0;
    virtual void SendVedozoLobbyLeave() = 0;
    virtual void SendVedozoAnnouncementStatistics() = 0;
    virtual void SendRoomCardInfo() = 0;
    virtual void SendFillBotForDefaultGameRequest() = 0;
    virtual void SendFillBotPlayersForRiskyAndVedozoGameRequest() = 0;
    virtual void SendWatchAndPlayEnter() = 0;
    virtual void SendContinuousPlayEnter() = 0;
};

} // namespace Quadrel::Core
