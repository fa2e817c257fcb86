#include "Core/Service/Request/GameServerRequestService.h"

#include "Core/Remote/Game/Request/GameRequest.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/ServiceLocating/IServiceLocator.h"

namespace Quadrel::Core {

namespace {

using Builder = GameRequest::Builder;
using Platform::JsonValue;

JsonValue DravexOf(const AuthCommandDravexData& data)
{
    const auto flag = [](bool active) { return JsonValue(JsonValue::Members{{"active", active}}); };
    return JsonValue::Members{{"continuousPlay", flag(data.ContinuousPlay.Active)},
                              {"watchAndPlay", flag(data.WatchAndPlay.Active)}};
}

} // namespace

GameServerRequestService::GameServerRequestService(
    const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& serviceLocator) :
    _remoteLayer(serviceLocator ? serviceLocator->Get<IRemoteLayer>() : nullptr)
{}

void GameServerRequestService::Send(const GameRequest& request)
{
    if (_remoteLayer)
        _remoteLayer->Send(request);
}

void GameServerRequestService::SendAcceptTableInvitation(std::int64_t inviterUid)
{
    Send(Builder(1045).AddParameter("friendUid", inviterUid).Build());
}

void GameServerRequestService::SendAddFriend(std::int64_t uid)
{
    Send(Builder(1027).AddParameter("uid", uid).Build());
}

void GameServerRequestService::SendRespondFriendRequest(std::int64_t uid, bool deny)
{
    if (deny)
        Send(Builder(-1028).AddParameter("uid", uid).AddParameter("deny", 1).Build());
    else
        Send(Builder(1028).AddParameter("uid", uid).Build());
}

void GameServerRequestService::SendAuthenticate(const AuthenticateRequest& request)
{
    const std::vector<std::pair<std::string, std::string>> experiments =
        request.AdditionalExperimentInfo.value_or(std::vector<std::pair<std::string, std::string>>{});
    Send(Builder(1000)
             .AddParameter("connectionType", request.ConnectionType)
             .AddParameter("culture", request.Culture)
             .AddParameter("deviceId", request.DeviceId)
             .AddParameter("deviceToken", request.DeviceToken)
             .AddParameter("deviceType", request.DeviceType)
             .AddParameter("email", request.Email)
             .AddParameter("friendCount", request.FriendCount)
             .AddParameter("isFacebook", request.IsFacebook)
             .AddParameter("name", request.Name)
             .AddParameter("roster", request.Roster)
             .AddParameter("secret", request.Secret)
             .AddParameter("uid", request.UserId)
             .AddParameter("vers", request.VersionCode)
             .AddParameter("room", request.Room)
             .AddParameter("dravex", DravexOf(request.AuthCommandDravexData))
             .AddParameter("experiments", experiments)
             .Build());
}

void GameServerRequestService::SendChatMessage(const std::string& message)
{
    Send(Builder(2004).AddParameter("text", message).Build());
}

void GameServerRequestService::SendCreateTable(std::string name, std::int64_t gameCost, int maxPlayerCount)
{
    Send(Builder(1004)
             .AddParameter("name", name)
             .AddParameter("gameCost", gameCost)
             .AddParameter("maxPlayerCount", maxPlayerCount)
             .Build());
}

void GameServerRequestService::SendVuredCancelPlayNow()
{
    Send(Builder(5006).Build());
}

void GameServerRequestService::SendVuredEnter()
{
    Send(Builder(5001).Build());
}

void GameServerRequestService::SendVuredLeave()
{
    Send(Builder(5003).Build());
}

void GameServerRequestService::SendVuredPlayNow(std::int64_t tableId)
{
    Send(Builder(5004).AddParameter("table_id", tableId).Build());
}

void GameServerRequestService::SendDrawTile(int from)
{
    Send(Builder(2002).AddParameter("from", from).Build());
}

void GameServerRequestService::SendFetchUserProfile(std::string uid)
{
    Send(Builder(1040).AddParameter("uid", uid).Build());
}

void GameServerRequestService::SendFriendsList()
{
    Send(Builder(1081).Build());
}

void GameServerRequestService::SendGameEnd(int lastThrownTile, const std::vector<std::vector<int>>& finishTiles)
{
    Send(Builder(2007).AddParameter("lastThrown", lastThrownTile).AddParameter("hand", finishTiles).Build());
}

void GameServerRequestService::SendGetChips()
{
    Send(Builder(1017).AddParameter("hardget", true).Build());
}

void GameServerRequestService::SendGetRoomData(int roomId, std::int64_t minChip, std::int64_t maxChip)
{
    Send(Builder(1005).AddParameter("room", roomId).AddParameter("min", minChip).AddParameter("max", maxChip).Build());
}

void GameServerRequestService::SendGetRooms()
{
    Send(Builder(1016).Build());
}

void GameServerRequestService::SendGetTableData(int tableId)
{
    Send(Builder(1006).AddParameter("game", tableId).Build());
}

void GameServerRequestService::SendGift(const std::vector<std::int64_t>& receiverUid, int giftId)
{
    Send(Builder(1033).AddParameter("uid", receiverUid).AddParameter("giftId", giftId).Build());
}

void GameServerRequestService::SendGoToDouble()
{
    Send(Builder(2006).Build());
}

void GameServerRequestService::SendJoinFriendGame(std::int64_t friendUid)
{
    Send(Builder(1003).AddParameter("friendUid", friendUid).Build());
}

void GameServerRequestService::SendJoinGame(int gameId, bool autoJoin)
{
    Send(Builder(1002).AddParameter("game", gameId).AddParameter("autoJoin", autoJoin).Build());
}

void GameServerRequestService::SendJoinRoom(int roomId, std::int64_t minBet, std::int64_t maxBet)
{
    Send(Builder(1001).AddParameter("room", roomId).AddParameter("min", minBet).AddParameter("max", maxBet).Build());
}

void GameServerRequestService::SendLeaderboardDaily()
{
    Send(Builder(1037).Build());
}

void GameServerRequestService::SendLeaderboard()
{
    Send(Builder(1022).Build());
}

void GameServerRequestService::SendLeaveRoom()
{
    Send(Builder(1018).Build());
}

void GameServerRequestService::SendLegal(bool updateTos, bool updatePp, const std::string& from)
{
    Send(Builder(9000)
             .AddParameter("updateTOS", updateTos)
             .AddParameter("updatePP", updatePp)
             .AddParameter("from", from)
             .Build());
}

void GameServerRequestService::SendNotifyUserBoughtChips()
{
    Send(Builder(1041).Build());
}

void GameServerRequestService::SendQuickPlay()
{
    Send(Builder(1020).Build());
}

void GameServerRequestService::SendRemoveFriend(std::int64_t uid)
{
    Send(Builder(1029).AddParameter("uid", uid).Build());
}

void GameServerRequestService::SendReturnToRoom()
{
    Send(Builder(1009).Build());
}

void GameServerRequestService::SendRoomInvitableUserListUpdate(int roomId, int start, int count)
{
    Send(Builder(1042).AddParameter("room", roomId).AddParameter("start", start).AddParameter("count", count).Build());
}

void GameServerRequestService::SendSit(int pos)
{
    Send(Builder(1019).AddParameter("pos", pos).Build());
}

void GameServerRequestService::SendStartGameByOwner()
{
    Send(Builder(1010).Build());
}

void GameServerRequestService::SendTableInviteUser(std::int64_t uid)
{
    Send(Builder(1043).AddParameter("userToInvite", uid).Build());
}

void GameServerRequestService::SendThrowTile(int tile)
{
    Send(Builder(2003).AddParameter("token", tile).Build());
}

void GameServerRequestService::SendTimeBonus()
{
    Send(Builder(1049).Build());
}

void GameServerRequestService::SendTrump()
{
    Send(Builder(2009).Build());
}

void GameServerRequestService::SendUsersInRoom(int roomId, int start, int count)
{
    Send(Builder(1038).AddParameter("room", roomId).AddParameter("start", start).AddParameter("count", count).Build());
}

void GameServerRequestService::SendPreviousWeekLeaderboard(const std::vector<std::string>& attributes)
{
    Send(Builder(1060).AddParameter("type", attributes).Build());
}

void GameServerRequestService::SendWeeklyLeaderboard(const std::vector<std::string>& attributes)
{
    Send(Builder(1050).AddParameter("type", attributes).Build());
}

void GameServerRequestService::SendVedozoEnter()
{
    Send(Builder(4101).Build());
}

void GameServerRequestService::SendVedozoStart(const std::string& paymentType)
{
    Send(Builder(4102).AddParameter("paymentType", paymentType).Build());
}

void GameServerRequestService::SendVedozoMatchMake(const std::optional<std::string>& groupVariant)
{
    Send(Builder(4104).AddParameter("groupVariant", groupVariant.value_or(std::string())).Build());
}

void GameServerRequestService::SendCancelVedozoMatchMake()
{
    Send(Builder(4106).Build());
}

void GameServerRequestService::SendVedozoRetry(const std::string& paymentType, int life)
{
    Send(Builder(4108).AddParameter("life", life).AddParameter("paymentType", paymentType).Build());
}

void GameServerRequestService::SendVedozoRetryCancel()
{
    Send(Builder(4109).Build());
}

void GameServerRequestService::SendVedozoBuyOptions(const std::string& paymentType, const std::string& option,
                                                    bool isMultiplePopup)
{
    Send(Builder(4110)
             .AddParameter("option", option)
             .AddParameter("paymentType", paymentType)
             .AddParameter("isMultiplePopup", isMultiplePopup)
             .Build());
}

void GameServerRequestService::SendVedozoBuyOptionCancel(const std::string& option)
{
    Send(Builder(4111).AddParameter("option", option).Build());
}

void GameServerRequestService::SendVedozoBuyOptionsCancel(const std::vector<std::string>& options)
{
    Send(Builder(4111).AddParameter("options", options).Build());
}

void GameServerRequestService::SendVedozoMiniPrize(const std::string& type)
{
    Send(Builder(4112).AddParameter("type", type).Build());
}

void GameServerRequestService::SendVedozoFinalPrize()
{
    Send(Builder(4113).Build());
}

void GameServerRequestService::SendVedozoUserStatus()
{
    Send(Builder(4120).AddParameter("auth", true).Build());
}

void GameServerRequestService::SendVedozoLobbyLeave()
{
    Send(Builder(4103).Build());
}

void GameServerRequestService::SendVedozoAnnouncementStatistics()
{
    Send(Builder(4121).Build());
}

void GameServerRequestService::SendRoomCardInfo()
{
    Send(Builder(1070).Build());
}

void GameServerRequestService::SendFillBotForDefaultGameRequest()
{
    Send(Builder(7100).Build());
}

void GameServerRequestService::SendFillBotPlayersForRiskyAndVedozoGameRequest()
{
    Send(Builder(7101).Build());
}

void GameServerRequestService::SendWatchAndPlayEnter()
{
    Send(Builder(1025).Build());
}

void GameServerRequestService::SendContinuousPlayEnter()
{
    Send(Builder(1026).Build());
}

} // namespace Quadrel::Core
