/*
 * Checks the JSON that the request service sends and that the request table knows the parameters
 * of each message. A call on the service builds a request and hands it to a real message layer,
 * which passes it to a recording socket while it counts as connected. The tests then compare the
 * recorded text or put the recorded requests through the validator. The layer has to be told that
 * the service is connected before the first send, since it holds everything back otherwise.
 */
#include "Core/Remote/Game/IResponseFactory.h"
#include "Core/Remote/Game/Request/GameRequestValidator.h"
#include "Core/Remote/ISocketListener.h"
#include "Core/Remote/RemoteFixtures.h"
#include "Core/Service/Request/GameServerRequestService.h"

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

/// The request service over a real message layer whose socket service writes down what it is given.
class RequestServiceTest : public LoopTest
{
protected:
    // Each request is kept in two forms: its text for the wire checks, and the request itself so
    // that its id and parameter names can be looked up in the table.
    class RecordingSocket final : public ISocketService
    {
    public:
        Task<bool> Connect(std::vector<GameServer>) override { return Task<bool>::FromResult(true); }
        void Disconnect() override {}
        void ForceReconnect() override {}
        void Send(const GameRequest& request) override
        {
            Sent.push_back(request.ToString());
            Requests.push_back(request);
        }
        void SetRemoteLayerListener(std::shared_ptr<ISocketListener>) override {}
        void AddResponseFactory(std::shared_ptr<IResponseFactory>) override {}
        void RemoveResponseFactory(const IResponseFactory*) override {}

        std::vector<std::string> Sent;
        std::vector<GameRequest> Requests;
    };

    // Runs after the members are made and opens the layer for sending. Without it nothing would
    // reach the socket, as the last test shows.
    RequestServiceTest() { Layer->OnServiceConnected(); }

    // The order of these members matters: the layer is made from the socket and the request
    // service from the layer.
    std::shared_ptr<RecordingSocket> Socket = New<RecordingSocket>();
    std::shared_ptr<RemoteLayer> Layer = New<RemoteLayer>(Socket, nullptr);
    GameServerRequestService Requests{Layer};
};

TEST_F(RequestServiceTest, SendsEachRequestInItsWireForm)
{
    // True as the second argument means a refusal and adds "deny":1. An acceptance leaves the
    // field out altogether instead of sending 0.
    Requests.SendRespondFriendRequest(7, true);
    Requests.SendRespondFriendRequest(7, false);
    // A missing group variant is sent as an empty string, not left out.
    Requests.SendVedozoMatchMake(std::nullopt);
    // The argument order differs from the wire order: payment type and life go in, while life
    // comes first in the message.
    Requests.SendVedozoRetry("chips", 2);
    // The uid stays a JSON string here because it is passed as text; the friend request below
    // sends its uid as a number.
    Requests.SendFetchUserProfile("42");
    Requests.SendAddFriend(42);
    Requests.SendVedozoBuyOptionsCancel({"a", "b"});
    Requests.SendGift({1, 2}, 3);
    Requests.SendThrowTile(25);
    EXPECT_THAT(Socket->Sent,
                ElementsAre(R"({"command":1028,"uid":7,"deny":1})", R"({"command":1028,"uid":7})",
                            R"({"command":4104,"groupVariant":""})",
                            R"({"command":4108,"life":2,"paymentType":"chips"})", R"({"command":1040,"uid":"42"})",
                            R"({"command":1027,"uid":42})", R"({"command":4111,"options":["a","b"]})",
                            R"({"command":1033,"uid":[1,2],"giftId":3})", R"({"command":2003,"token":25})"));
}

TEST_F(RequestServiceTest, TheSignInRequestCarriesEveryFieldInOrder)
{
    // Email, friend count, roster and experiments are left unset on purpose: they must still
    // appear, as "", 0 and empty lists. Some members have shorter names on the wire, such as "uid"
    // for UserId and "vers" for VersionCode.
    AuthenticateRequest request{.ConnectionType = "WIFI",
                                .Culture = "en",
                                .DeviceId = "D",
                                .DeviceToken = "w",
                                .DeviceType = 2,
                                .IsFacebook = "false",
                                .Name = "0",
                                .Secret = "h",
                                .UserId = 1001,
                                .VersionCode = 7};
    // One of the two switches is on, which shows that the other is still written with false and
    // that they are not mixed up.
    request.AuthCommandDravexData.WatchAndPlay.Active = true;
    Requests.SendAuthenticate(request);
    EXPECT_THAT(
        Socket->Sent,
        ElementsAre(R"({"command":1000,"connectionType":"WIFI","culture":"en","deviceId":"D","deviceToken":"w",)"
                    R"("deviceType":2,"email":"","friendCount":0,"isFacebook":"false","name":"0","roster":[],)"
                    R"("secret":"h","uid":1001,"vers":7,"room":true,"dravex":{"continuousPlay":{"active":false},)"
                    R"("watchAndPlay":{"active":true}},"experiments":[]})"));
}

TEST_F(RequestServiceTest, EveryRequestWithParametersHasItsEntryInTheRequestTable)
{
    Requests.SendAcceptTableInvitation(1);
    Requests.SendAddFriend(1);
    // Both answers are sent because their parameter lists differ: one has deny, the other does
    // not.
    Requests.SendRespondFriendRequest(1, true);
    Requests.SendRespondFriendRequest(1, false);
    Requests.SendAuthenticate({});
    Requests.SendChatMessage("hi");
    Requests.SendCreateTable("t", 100, 4);
    Requests.SendVuredPlayNow(1);
    Requests.SendDrawTile(1);
    Requests.SendFetchUserProfile("1");
    Requests.SendGameEnd(1, {{1, 2, 3}});
    Requests.SendGetChips();
    Requests.SendGetRoomData(1, 10, 20);
    Requests.SendGetTableData(1);
    Requests.SendGift({1}, 2);
    Requests.SendJoinFriendGame(1);
    Requests.SendJoinGame(1, true);
    Requests.SendJoinRoom(1, 10, 20);
    Requests.SendLegal(true, true, "login");
    Requests.SendRemoveFriend(1);
    Requests.SendRoomInvitableUserListUpdate(1, 0, 10);
    Requests.SendSit(0);
    Requests.SendTableInviteUser(1);
    Requests.SendThrowTile(25);
    Requests.SendUsersInRoom(1, 0, 10);
    Requests.SendPreviousWeekLeaderboard({"chips"});
    Requests.SendWeeklyLeaderboard({"chips"});
    Requests.SendVedozoStart("ticket");
    Requests.SendVedozoMatchMake("a");
    Requests.SendVedozoRetry("ticket", 1);
    Requests.SendVedozoBuyOptions("ticket", "insurance", false);
    Requests.SendVedozoBuyOptionCancel("insurance");
    Requests.SendVedozoBuyOptionsCancel({"insurance", "checkpoint"});
    Requests.SendVedozoMiniPrize("step");
    Requests.SendVedozoUserStatus();
    // There are 35 calls above. The loop below sees only what reached the socket, so a request
    // that was dropped on the way would pass unnoticed without this count. A new call in the list
    // needs the number raised.
    ASSERT_EQ(Socket->Requests.size(), 35U);

    // A request is checked under its wire id, or under the negative id of a second shape of that id.
    const auto& table = GameRequestValidator::CommandParameterPairs();
    for (const GameRequest& request : Socket->Requests) {
        const int id = request.Command();
        const std::vector<std::string> names = request.ParameterNames();
        // Looked up apart from the validation, so that a failure tells a missing entry from an
        // entry with other parameter names.
        const bool known = table.contains(id) || table.contains(-id);
        EXPECT_TRUE(known) << request.ToString();
        // One matching shape is enough, since a request cannot tell which of the two it was meant
        // to be.
        EXPECT_TRUE(GameRequestValidator::Validate(id, names) || GameRequestValidator::Validate(-id, names))
            << request.ToString();
    }
}

TEST_F(RequestServiceTest, NothingLeavesWhileDisconnected)
{
    int drops = 0;
    Layer->OnDisconnected().AddForEventLifetime([&] { ++drops; });
    Layer->OnServiceDisconnected();
    // The loss of the connection may itself have raised the event, so the count starts again here.
    // The single drop expected below then comes from the send: a request made while disconnected
    // reports the disconnection again and reaches no socket.
    drops = 0;
    Requests.SendQuickPlay();
    EXPECT_TRUE(Socket->Sent.empty());
    EXPECT_EQ(drops, 1);
}

} // namespace
