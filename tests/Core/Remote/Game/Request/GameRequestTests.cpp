#include "Core/Remote/Game/IResponseFactory.h"
#include "Core/Remote/Game/Request/GameRequest.h"
#include "Core/Remote/Game/Request/GameRequestValidator.h"
#include "Core/Remote/Game/Request/Ping.h"
#include "Core/Remote/ISocketListener.h"
#include "Core/Remote/RemoteFixtures.h"
#include "Core/Service/Request/GameServerRequestService.h"

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

TEST(GameRequestTest, WritesCompactJsonWithTheCommandFirst)
{
    using Builder = GameRequest::Builder;
    const std::vector<std::pair<GameRequest, std::string_view>> cases{
        {Builder(2003).AddParameter("token", 5).Build(), R"({"command":2003,"token":5})"},
        {Builder(-1028).AddParameter("uid", std::int64_t{42}).AddParameter("deny", 1).Build(),
         R"({"command":1028,"uid":42,"deny":1})"},
        {Builder(1005).AddParameter("min", 1).AddParameter("room", 2).AddParameter("max", 3).Build(),
         R"({"command":1005,"min":1,"room":2,"max":3})"},
        {Builder(1017).AddParameter("hardget", true).Build(), R"({"command":1017,"hardget":true})"},
        {Builder(1).AddParameter("a", 1).AddParameter("b", 2).AddParameter("a", 3).Build(),
         R"({"command":1,"a":3,"b":2})"},
        {Builder(1).AddParameter("name", std::optional<std::string>()).Build(), R"({"command":1,"name":null})"},
        {Builder(1).AddParameter("big", std::int64_t{9'007'199'254'740'993}).Build(),
         R"({"command":1,"big":9007199254740993})"},
        {Builder(2007)
             .AddParameter("lastThrown", 5)
             .AddParameter("hand", std::vector<std::vector<int>>{{1, 2}, {3}})
             .Build(),
         R"({"command":2007,"lastThrown":5,"hand":[[1,2],[3]]})"},
        {Builder(1).AddParameter("pairs", std::vector<std::pair<std::string, std::string>>{{"k", "v"}}).Build(),
         R"({"command":1,"pairs":[{"k":"v"}]})"},
    };
    for (const auto& [request, text] : cases)
        EXPECT_EQ(request.ToString(), text);
}

TEST(GameRequestTest, KnownIdsMustCarryTheirParametersInOrder)
{
    EXPECT_TRUE(GameRequestValidator::Validate(-1028, {"uid", "deny"}));
    EXPECT_FALSE(GameRequestValidator::Validate(1028, {"uid", "deny"}));
    EXPECT_FALSE(GameRequestValidator::Validate(1005, {"min", "room", "max"}));
    EXPECT_FALSE(GameRequestValidator::Validate(2003, {}));
    EXPECT_TRUE(GameRequestValidator::Validate(1017, {"hardget"}));
    EXPECT_EQ(Ping::PingRequest(), R"({"command":6002})");
}

/// The request service over a real message layer whose socket service writes down what it is given.
class RequestServiceTest : public LoopTest
{
protected:
    class RecordingSocket final : public ISocketService
    {
    public:
        Task<bool> Connect(std::vector<GameServer>) override { return Task<bool>::FromResult(true); }
        void Disconnect() override {}
        void ForceReconnect() override {}
        void Send(const GameRequest& request) override { Sent.push_back(request.ToString()); }
        void SetRemoteLayerListener(std::shared_ptr<ISocketListener>) override {}
        void AddResponseFactory(std::shared_ptr<IResponseFactory>) override {}
        void RemoveResponseFactory(const IResponseFactory*) override {}

        std::vector<std::string> Sent;
    };

    RequestServiceTest() { Layer->OnServiceConnected(); }

    std::shared_ptr<RecordingSocket> Socket = New<RecordingSocket>();
    std::shared_ptr<RemoteLayer> Layer = New<RemoteLayer>(Socket, nullptr);
    GameServerRequestService Requests{Layer};
};

TEST_F(RequestServiceTest, SendsEachRequestInItsWireForm)
{
    Requests.SendRespondFriendRequest(7, true);
    Requests.SendRespondFriendRequest(7, false);
    Requests.SendVedozoMatchMake(std::nullopt);
    Requests.SendVedozoRetry("chips", 2);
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
    request.AuthCommandDravexData.WatchAndPlay.Active = true;
    Requests.SendAuthenticate(request);
    EXPECT_THAT(
        Socket->Sent,
        ElementsAre(R"({"command":1000,"connectionType":"WIFI","culture":"en","deviceId":"D","deviceToken":"w",)"
                    R"("deviceType":2,"email":"","friendCount":0,"isFacebook":"false","name":"0","roster":[],)"
                    R"("secret":"h","uid":1001,"vers":7,"room":true,"dravex":{"continuousPlay":{"active":false},)"
                    R"("watchAndPlay":{"active":true}},"experiments":[]})"));
}

TEST_F(RequestServiceTest, NothingLeavesWhileDisconnected)
{
    int drops = 0;
    Layer->OnDisconnected().Add([&] { ++drops; });
    Layer->OnServiceDisconnected();
    drops = 0;
    Requests.SendQuickPlay();
    EXPECT_TRUE(Socket->Sent.empty());
    EXPECT_EQ(drops, 1);
}

} // namespace
