/*
 * Turns typed calls into game-server messages. Each public method picks a message id, adds its
 * arguments under the key names used on the wire, builds the request and passes it to Send, the
 * one place that touches the remote layer. The methods check no arguments and remember nothing
 * between calls, so any order a conversation with the server needs is up to the caller. Key names
 * are string literals, so a misspelt one still compiles.
 */
#include "Core/Service/Request/GameServerRequestService.h"

#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Request/GameRequest.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/ServiceLocating/IServiceLocator.h"

namespace Quadrel::Core {

namespace {

using Builder = GameRequest::Builder;
using Platform::JsonValue;

// Wraps each flag in an object of its own instead of sending a bare boolean. With only continuous
// play active the result is {"continuousPlay": {"active": true}, "watchAndPlay": {"active":
// false}}, so an inactive flag is still present.
JsonValue DravexOf(const AuthCommandDravexData& data)
{
    const auto flag = [](bool active) { return JsonValue(JsonValue::Members{{"active", active}}); };
    return JsonValue::Members{{"continuousPlay", flag(data.ContinuousPlay.Active)},
                              {"watchAndPlay", flag(data.WatchAndPlay.Active)}};
}

} // namespace

// A null locator is accepted and leaves the remote layer null. The lookup happens once, here, so a
// layer registered later is not picked up.
GameServerRequestService::GameServerRequestService(
    const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& serviceLocator) :
    _remoteLayer(serviceLocator ? serviceLocator->Get<IRemoteLayer>() : nullptr)
{}

// Without a remote layer the request is dropped with no log or error, and the caller cannot tell
// since nothing is returned.
void GameServerRequestService::Send(const GameRequest& request)
{
    if (_remoteLayer)
        _remoteLayer->Send(request);
}

// The inviter's id travels as "friendUid", the same key that SendJoinFriendGame uses.
void GameServerRequestService::SendAcceptTableInvitation(std::int64_t inviterUid)
{
    Send(Builder(MessageId::AcceptTableInvitation).AddParameter("friendUid", inviterUid).Build());
}

void GameServerRequestService::SendAddFriend(std::int64_t uid)
{
    Send(Builder(MessageId::AddFriend).AddParameter("uid", uid).Build());
}

// The answer is chosen by the message id, not by a flag alone: denying sends DenyFriend with an
// extra "deny" of 1, accepting sends ApproveFriend with the uid only.
void GameServerRequestService::SendRespondFriendRequest(std::int64_t uid, bool deny)
{
    if (deny)
        Send(Builder(MessageId::DenyFriend).AddParameter("uid", uid).AddParameter("deny", 1).Build());
    else
        Send(Builder(MessageId::ApproveFriend).AddParameter("uid", uid).Build());
}

void GameServerRequestService::SendAuthenticate(const AuthenticateRequest& request)
{
    // An absent list becomes an empty one here, so the "experiments" key is part of every sign-in.
    const std::vector<std::pair<std::string, std::string>> experiments =
        request.AdditionalExperimentInfo.value_or(std::vector<std::pair<std::string, std::string>>{});
    // The parameters follow the field order of AuthenticateRequest, so a new field belongs at the
    // same place in both. Some keys are shorter than their fields: UserId goes out as "uid" and
    // VersionCode as "vers".
    Send(Builder(MessageId::Authenticate)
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

// The message is passed on as typed, with no trimming, length limit or check for an empty text.
void GameServerRequestService::SendChatMessage(const std::string& message)
{
    Send(Builder(MessageId::ChatMessage).AddParameter("text", message).Build());
}

void GameServerRequestService::SendCreateTable(std::string name, std::int64_t gameCost, int maxPlayerCount)
{
    Send(Builder(MessageId::CreateTable)
             .AddParameter("name", name)
             .AddParameter("gameCost", gameCost)
             .AddParameter("maxPlayerCount", maxPlayerCount)
             .Build());
}

// Like the other requests without parameters, this one is told apart by its message id alone.
void GameServerRequestService::SendVuredCancelPlayNow()
{
    Send(Builder(MessageId::VuredCancelPlayNow).Build());
}

void GameServerRequestService::SendVuredEnter()
{
    Send(Builder(MessageId::VuredEnter).Build());
}

void GameServerRequestService::SendVuredLeave()
{
    Send(Builder(MessageId::VuredLeave).Build());
}

// This key is written "table_id", with an underscore, unlike the camel-case keys of the other
// requests.
void GameServerRequestService::SendVuredPlayNow(std::int64_t tableId)
{
    Send(Builder(MessageId::VuredPlayNow).AddParameter("table_id", tableId).Build());
}

void GameServerRequestService::SendDrawTile(int from)
{
    Send(Builder(MessageId::DrawTile).AddParameter("from", from).Build());
}

// "uid" is a text in this request but a number in the friend requests, so the two forms are not
// interchangeable.
void GameServerRequestService::SendFetchUserProfile(std::string uid)
{
    Send(Builder(MessageId::FetchUserProfile).AddParameter("uid", uid).Build());
}

void GameServerRequestService::SendFriendsList()
{
    Send(Builder(MessageId::FriendsList).Build());
}

// The finishing tiles stay a list of lists, so the caller's grouping reaches the builder. {{1, 2,
// 3}, {7, 7, 7}} is handed over as two groups of three and not as six loose tiles.
void GameServerRequestService::SendGameEnd(int lastThrownTile, const std::vector<std::vector<int>>& finishTiles)
{
    Send(Builder(MessageId::GameEnd)
             .AddParameter("lastThrown", lastThrownTile)
             .AddParameter("hand", finishTiles)
             .Build());
}

// "hardget" is fixed to true; callers have no way to ask without it.
void GameServerRequestService::SendGetChips()
{
    Send(Builder(MessageId::GetChips).AddParameter("hardget", true).Build());
}

// Uses the same three keys as SendJoinRoom, so only the message id separates looking at a room
// from joining it. Here the bounds are chip amounts, there they are bets.
void GameServerRequestService::SendGetRoomData(int roomId, std::int64_t minChip, std::int64_t maxChip)
{
    Send(Builder(MessageId::GetRoomData)
             .AddParameter("room", roomId)
             .AddParameter("min", minChip)
             .AddParameter("max", maxChip)
             .Build());
}

void GameServerRequestService::SendGetRooms()
{
    Send(Builder(MessageId::GetRooms).Build());
}

// The table id goes out under "game", the key that SendJoinGame uses for its game id.
void GameServerRequestService::SendGetTableData(int tableId)
{
    Send(Builder(MessageId::GetTableData).AddParameter("game", tableId).Build());
}

// One message serves all receivers: "uid" holds a list here, even for a single receiver. An empty
// list is not filtered out and is still sent.
void GameServerRequestService::SendGift(const std::vector<std::int64_t>& receiverUid, int giftId)
{
    Send(Builder(MessageId::SendGift).AddParameter("uid", receiverUid).AddParameter("giftId", giftId).Build());
}

void GameServerRequestService::SendGoToDouble()
{
    Send(Builder(MessageId::GoToDouble).Build());
}

void GameServerRequestService::SendJoinFriendGame(std::int64_t friendUid)
{
    Send(Builder(MessageId::JoinFriendGame).AddParameter("friendUid", friendUid).Build());
}

// autoJoin is sent in both states, so false is stated on the wire and not left to a default.
void GameServerRequestService::SendJoinGame(int gameId, bool autoJoin)
{
    Send(Builder(MessageId::JoinGame).AddParameter("game", gameId).AddParameter("autoJoin", autoJoin).Build());
}

void GameServerRequestService::SendJoinRoom(int roomId, std::int64_t minBet, std::int64_t maxBet)
{
    Send(Builder(MessageId::JoinRoom)
             .AddParameter("room", roomId)
             .AddParameter("min", minBet)
             .AddParameter("max", maxBet)
             .Build());
}

void GameServerRequestService::SendLeaderboardDaily()
{
    Send(Builder(MessageId::LeaderboardDaily).Build());
}

void GameServerRequestService::SendLeaderboard()
{
    Send(Builder(MessageId::Leaderboard).Build());
}

void GameServerRequestService::SendLeaveRoom()
{
    Send(Builder(MessageId::LeaveRoom).Build());
}

// Both flags go out even when false, so one call can report either document, both or neither. The
// keys end in capitals, "updateTOS" and "updatePP", unlike the argument names.
void GameServerRequestService::SendLegal(bool updateTos, bool updatePp, const std::string& from)
{
    Send(Builder(MessageId::Legal)
             .AddParameter("updateTOS", updateTos)
             .AddParameter("updatePP", updatePp)
             .AddParameter("from", from)
             .Build());
}

void GameServerRequestService::SendNotifyUserBoughtChips()
{
    Send(Builder(MessageId::NotifyUserBoughtChips).Build());
}

void GameServerRequestService::SendQuickPlay()
{
    Send(Builder(MessageId::QuickPlay).Build());
}

void GameServerRequestService::SendRemoveFriend(std::int64_t uid)
{
    Send(Builder(MessageId::RemoveFriend).AddParameter("uid", uid).Build());
}

void GameServerRequestService::SendReturnToRoom()
{
    Send(Builder(MessageId::ReturnToRoom).Build());
}

// start and count select a part of the list: room 5 with start 20 and count 10 goes out as exactly
// these numbers. Moving on to the next part is the caller's task, as no position is kept here.
void GameServerRequestService::SendRoomInvitableUserListUpdate(int roomId, int start, int count)
{
    Send(Builder(MessageId::RoomInvitableUserListUpdate)
             .AddParameter("room", roomId)
             .AddParameter("start", start)
             .AddParameter("count", count)
             .Build());
}

void GameServerRequestService::SendSit(int pos)
{
    Send(Builder(MessageId::Sit).AddParameter("pos", pos).Build());
}

void GameServerRequestService::SendStartGameByOwner()
{
    Send(Builder(MessageId::StartGameByOwner).Build());
}

// The invited player's id goes under "userToInvite", not under the "uid" of the friend requests.
void GameServerRequestService::SendTableInviteUser(std::int64_t uid)
{
    Send(Builder(MessageId::TableInviteUser).AddParameter("userToInvite", uid).Build());
}

// The tile travels as "token"; its number is not checked against any hand.
void GameServerRequestService::SendThrowTile(int tile)
{
    Send(Builder(MessageId::ThrowTile).AddParameter("token", tile).Build());
}

void GameServerRequestService::SendTimeBonus()
{
    Send(Builder(MessageId::TimeBonus).Build());
}

void GameServerRequestService::SendTrump()
{
    Send(Builder(MessageId::Trump).Build());
}

// Has the same keys as SendRoomInvitableUserListUpdate and differs only in the message id.
void GameServerRequestService::SendUsersInRoom(int roomId, int start, int count)
{
    Send(Builder(MessageId::UsersInRoom)
             .AddParameter("room", roomId)
             .AddParameter("start", start)
             .AddParameter("count", count)
             .Build());
}

// The attributes form one list under the singular key "type". SendWeeklyLeaderboard has the same
// shape, so a change to the parameters probably concerns both.
void GameServerRequestService::SendPreviousWeekLeaderboard(const std::vector<std::string>& attributes)
{
    Send(Builder(MessageId::PreviousWeekLeaderboard).AddParameter("type", attributes).Build());
}

void GameServerRequestService::SendWeeklyLeaderboard(const std::vector<std::string>& attributes)
{
    Send(Builder(MessageId::WeeklyLeaderboard).AddParameter("type", attributes).Build());
}

void GameServerRequestService::SendVedozoEnter()
{
    Send(Builder(MessageId::VedozoEnter).Build());
}

void GameServerRequestService::SendVedozoStart(const std::string& paymentType)
{
    Send(Builder(MessageId::VedozoStart).AddParameter("paymentType", paymentType).Build());
}

void GameServerRequestService::SendVedozoMatchMake(const std::optional<std::string>& groupVariant)
{
    Send(
        Builder(MessageId::VedozoMatchMake).AddParameter("groupVariant", groupVariant.value_or(std::string())).Build());
}

// The name starts with Cancel but the message id ends with it: VedozoMatchMakeCancel.
void GameServerRequestService::SendCancelVedozoMatchMake()
{
    Send(Builder(MessageId::VedozoMatchMakeCancel).Build());
}

// "life" is added before "paymentType", the reverse of the argument order.
void GameServerRequestService::SendVedozoRetry(const std::string& paymentType, int life)
{
    Send(Builder(MessageId::VedozoRetry).AddParameter("life", life).AddParameter("paymentType", paymentType).Build());
}

void GameServerRequestService::SendVedozoRetryCancel()
{
    Send(Builder(MessageId::VedozoRetryCancel).Build());
}

// Both texts have the same type, so swapped arguments compile; the payment type comes first in the
// call but second in the message.
void GameServerRequestService::SendVedozoBuyOptions(const std::string& paymentType, const std::string& option,
                                                    bool isMultiplePopup)
{
    Send(Builder(MessageId::VedozoBuyOptions)
             .AddParameter("option", option)
             .AddParameter("paymentType", paymentType)
             .AddParameter("isMultiplePopup", isMultiplePopup)
             .Build());
}

// Cancels a single option, yet its message id has the plural name VedozoBuyOptionsCancel. The list
// version below uses VedozoBuyOptionsCancelSeveral, so the ids must not be matched to the methods
// by name.
void GameServerRequestService::SendVedozoBuyOptionCancel(const std::string& option)
{
    Send(Builder(MessageId::VedozoBuyOptionsCancel).AddParameter("option", option).Build());
}

// The key is "options" and holds a list, against the single text under "option" above.
void GameServerRequestService::SendVedozoBuyOptionsCancel(const std::vector<std::string>& options)
{
    Send(Builder(MessageId::VedozoBuyOptionsCancelSeveral).AddParameter("options", options).Build());
}

// "type" is one text here, while the leaderboard requests put a list under the same key.
void GameServerRequestService::SendVedozoMiniPrize(const std::string& type)
{
    Send(Builder(MessageId::VedozoMiniPrize).AddParameter("type", type).Build());
}

void GameServerRequestService::SendVedozoFinalPrize()
{
    Send(Builder(MessageId::VedozoFinalPrize).Build());
}

// "auth" is fixed to true and cannot be chosen by the caller.
void GameServerRequestService::SendVedozoUserStatus()
{
    Send(Builder(MessageId::VedozoUserStatus).AddParameter("auth", true).Build());
}

void GameServerRequestService::SendVedozoLobbyLeave()
{
    Send(Builder(MessageId::VedozoLobbyLeave).Build());
}

void GameServerRequestService::SendVedozoAnnouncementStatistics()
{
    Send(Builder(MessageId::VedozoAnnouncementStatistics).Build());
}

void GameServerRequestService::SendRoomCardInfo()
{
    Send(Builder(MessageId::RoomCardInfo).Build());
}

// Neither this request nor the next names a table or a number of bots; the message id is all that
// separates them.
void GameServerRequestService::SendFillBotForDefaultGameRequest()
{
    Send(Builder(MessageId::FillBotForDefaultGame).Build());
}

void GameServerRequestService::SendFillBotPlayersForRiskyAndVedozoGameRequest()
{
    Send(Builder(MessageId::FillBotPlayersForRiskyAndVedozoGame).Build());
}

void GameServerRequestService::SendWatchAndPlayEnter()
{
    Send(Builder(MessageId::WatchAndPlayEnter).Build());
}

// Sent whenever it is called: the continuous-play flag from the sign-in data is not consulted
// here.
void GameServerRequestService::SendContinuousPlayEnter()
{
    Send(Builder(MessageId::ContinuousPlayEnter).Build());
}

} // namespace Quadrel::Core
