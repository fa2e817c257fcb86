/*
 * Checks when the transport client reconnects, when it gives up and which reason it reports, using
 * fake sockets and the test's own clock. The tests close or fail the newest fake client, move time
 * on, and read the number of clients made as the number of connection attempts so far.
 */
#include "Core/Remote/Game/Request/Ping.h"
#include "Core/Remote/QuadrelTransportClient.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Platform/Host/Services.h"
#include "Platform/Net/ITcpClientFactory.h"
#include "Support/FakeTcpClientFactory.h"
#include "Support/LoopTest.h"

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

/// A transport client that reconnects by itself: two attempts, the second 3 s after the first fails.
class ReconnectionScheduleTest : public LoopTest
{
protected:
    ReconnectionScheduleTest()
    {
        // With the fake provided, the sockets the client opens are listed in Tcp->Clients, where
        // the tests count them.
        Platform::Provide<Platform::ITcpClientFactory>(Tcp);
        auto settings = QuadrelTransportClient::GameSettings();
        settings.MaxReconnectionAttempts = 2;
        Client = New<QuadrelTransportClient>(Dispatcher, settings, Ping::PingRequest());
        auto servers = std::make_shared<Kvr::Network::AvailableServers>();
        servers->Add({"game.test", 7000, false});
        Client->SetAvailableServers(servers);
        Client->Disconnected.AddForEventLifetime([this](const Kvr::Network::DisconnectedEventArgs& args) {
            Reasons.push_back(args.Reason);
            Times.push_back(_clock->Elapsed());
        });
    }

    ~ReconnectionScheduleTest() override
    {
        Client->Dispose();
        Step();
        Dispatcher->Dispose();
    }

    std::shared_ptr<FakeTcpClientFactory> Tcp = New<FakeTcpClientFactory>();
    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> Dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    std::shared_ptr<QuadrelTransportClient> Client;
    std::vector<DisconnectReason> Reasons;
    std::vector<TimeSpan> Times;
};

TEST_F(ReconnectionScheduleTest, ReconnectsAtOnceThenAfterTheIntervalThenGivesUp)
{
    Client->Connect();
    Step();
    // From here on new connections stay pending, so the test decides when and how an attempt
    // fails.
    Tcp->AutoAccept = false;
    Tcp->Last().CloseFromPeer();
    Step();
    ASSERT_EQ(Tcp->Clients.size(), 2U);

    Tcp->Last().Fail(Platform::SocketError::ConnectionRefused);
    AdvanceSeconds(2.9);
    EXPECT_EQ(Tcp->Clients.size(), 2U);
    // 2.9 s and 0.2 s make 3.1 s, just past the 3 s interval, so the second attempt falls between
    // the two checks.
    AdvanceSeconds(0.2);
    ASSERT_EQ(Tcp->Clients.size(), 3U);

    Tcp->Last().Fail(Platform::SocketError::ConnectionRefused);
    AdvanceSeconds(10);
    EXPECT_EQ(Tcp->Clients.size(), 3U);
    // The first refused attempt is reported as ConnectingTimeout. The second uses up the limit of
    // two and is reported as MaxReconnectionAttempts alone.
    EXPECT_THAT(Reasons, ElementsAre(DisconnectReason::ServerClose, DisconnectReason::ConnectingTimeout,
                                     DisconnectReason::MaxReconnectionAttempts));
}

TEST_F(ReconnectionScheduleTest, AConnectionInBetweenStartsTheCountAfresh)
{
    Client->Connect();
    Step();
    Tcp->Last().CloseFromPeer();
    // The fake still accepts by itself, so the reconnection succeeds and sets the count back to 0.
    Step(2);
    ASSERT_TRUE(Client->IsConnected());
    EXPECT_EQ(Client->HeartBeat().ReconnectionAttempts, 0);
    Tcp->Last().CloseFromPeer();
    Step();
    EXPECT_THAT(Reasons, ElementsAre(DisconnectReason::ServerClose, DisconnectReason::ServerClose));
}

TEST_F(ReconnectionScheduleTest, ADisconnectAskedForIsManualAndSchedulesNothing)
{
    Client->Connect();
    Step();
    Client->Disconnect();
    // Well beyond the 3 s interval, so a scheduled attempt would show as a second client.
    AdvanceSeconds(10);
    EXPECT_EQ(Tcp->Clients.size(), 1U);
    EXPECT_THAT(Reasons, ElementsAre(DisconnectReason::Manual));
}

} // namespace
