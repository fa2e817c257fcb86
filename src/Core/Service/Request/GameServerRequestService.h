/*
 * Declares the sender behind IRequestService, with one override per request. Both constructors do
 * no more than fill the remote-layer pointer, either through a service locator or directly. After
 * that the overrides share only this pointer and the private Send, so no call changes what a later
 * one puts into its message.
 */
#pragma once

#include "Core/Remote/Game/Request/GameRequest.h"
#include "Core/Service/Request/IRequestService.h"

#include <memory>

namespace Pellacor::ServiceLocating {
// A forward declaration is enough, since the constructor takes only a reference to a shared
// pointer; the source file includes the full type for the lookup.
class IServiceLocator;
}

namespace Quadrel::Core {

class GameRequest;
// A shared pointer may hold a type that is still incomplete here; code that calls the layer needs
// its full header.
class IRemoteLayer;

/// Builds each request of the game-server vocabulary and hands it to the message layer, which sends it only while
/// connected. Arguments go out as they are given.
class GameServerRequestService final : public IRequestService
{
public:
    // Reads the locator during construction only and does not keep it.
    explicit GameServerRequestService(
        const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& serviceLocator);
    // Takes the layer directly, with no locator needed. A bare nullptr fits both constructors
    // equally and does not compile, so a null layer has to be passed as a typed shared pointer.
    explicit GameServerRequestService(std::shared_ptr<IRemoteLayer> remoteLayer) : _remoteLayer(std::move(remoteLayer))
    {}

    void SendAcceptTableInvitation(std::int64_t inviterUid) override;
    void SendAddFriend(std::int64_t uid) override;
    // deny true refuses the request and false approves it, so a caller holding an "accepted" flag
    // must invert it.
    void SendRespondFriendRequest(std::int64_t uid, bool deny) override;
    void SendAuthenticate(const AuthenticateRequest& request) override;
    void SendChatMessage(const std::string& message) override;
    // No range is enforced on the cost or the player count.
    void SendCreateTable(std::string name, std::int64_t gameCost, int maxPlayerCount) override;
    void SendVuredCancelPlayNow() override;
    void SendVuredEnter() override;
    void SendVuredLeave() override;
    void SendVuredPlayNow(std::int64_t tableId) override;
    void SendDrawTile(int from) override;
    void SendFetchUserProfile(std::string uid) override;
    void SendFriendsList() override;
    void SendGameEnd(int lastThrownTile, const std::vector<std::vector<int>>& finishTiles) override;
    void SendGetChips() override;
    void SendGetRoomData(int roomId, std::int64_t minChip, std::int64_t maxChip) override;
    void SendGetRooms() override;
    void SendGetTableData(int tableId) override;
    // Takes several receivers but a single gift id, so different gifts need separate calls.
    void SendGift(const std::vector<std::int64_t>& receiverUid, int giftId) override;
    void SendGoToDouble() override;
    void SendJoinFriendGame(std::int64_t friendUid) override;
    void SendJoinGame(int gameId, bool autoJoin) override;
    void SendJoinRoom(int roomId, std::int64_t minBet, std::int64_t maxBet) override;
    void SendLeaderboardDaily() override;
    void SendLeaderboard() override;
    void SendLeaveRoom() override;
    void SendLegal(bool updateTos, bool updatePp, const std::string& from) override;
    void SendNotifyUserBoughtChips() override;
    void SendQuickPlay() override;
    void SendRemoveFriend(std::int64_t uid) override;
    void SendReturnToRoom() override;
    void SendRoomInvitableUserListUpdate(int roomId, int start, int count) override;
    void SendSit(int pos) override;
    void SendStartGameByOwner() override;
    void SendTableInviteUser(std::int64_t uid) override;
    void SendThrowTile(int tile) override;
    void SendTimeBonus() override;
    void SendTrump() override;
    void SendUsersInRoom(int roomId, int start, int count) override;
    void SendPreviousWeekLeaderboard(const std::vector<std::string>& attributes) override;
    void SendWeeklyLeaderboard(const std::vector<std::string>& attributes) override;
    void SendVedozoEnter() override;
    void SendVedozoStart(const std::string& paymentType) override;
    // Accepts std::nullopt when there is no variant to name.
    void SendVedozoMatchMake(const std::optional<std::string>& groupVariant) override;
    void SendCancelVedozoMatchMake() override;
    void SendVedozoRetry(const std::string& paymentType, int life) override;
    void SendVedozoRetryCancel() override;
    void SendVedozoBuyOptions(const std::string& paymentType, const std::string& option, bool isMultiplePopup) override;
    void SendVedozoBuyOptionCancel(const std::string& option) override;
    // Differs from the method above by one letter in its name; this one takes a list and sends
    // another message id.
    void SendVedozoBuyOptionsCancel(const std::vector<std::string>& options) override;
    void SendVedozoMiniPrize(const std::string& type) override;
    void SendVedozoFinalPrize() override;
    void SendVedozoUserStatus() override;
    void SendVedozoLobbyLeave() override;
    void SendVedozoAnnouncementStatistics() override;
    void SendRoomCardInfo() override;
    void SendFillBotForDefaultGameRequest() override;
    void SendFillBotPlayersForRiskyAndVedozoGameRequest() override;
    void SendWatchAndPlayEnter() override;
    void SendContinuousPlayEnter() override;

private:
    // The overrides all end here, which keeps the null check in one place. A new request should go
    // through it too instead of using the layer itself.
    void Send(const GameRequest& request);

    // Shared ownership keeps the layer alive as long as this service. It may be null, and it is
    // not replaced after construction.
    std::shared_ptr<IRemoteLayer> _remoteLayer;
};

} // namespace Quadrel::Core
