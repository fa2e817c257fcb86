/*
 * Plays a TCP game server against the transport client without a real network. The fixture
 * provides a fake socket factory, gives the client one server, and lets a test act as the far end
 * through the newest socket: accepting, failing, sending or closing. Results are read from two
 * recorders, one for the client's callbacks and one for its remote log entries. Where the factory
 * accepts by itself, the tests call Step() after Connect() before they use the connection.
 */
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/KvrNetwork/KvrTransportClientBase.h"
#include "Packages/KvrNetwork/KvrTransportTcp.h"
#include "Platform/Host/Services.h"
#include "Platform/Net/ITcpClientFactory.h"
#include "Support/FakeTcpClient.h"
#include "Support/FakeTcpClientFactory.h"
#include "Support/LoopTest.h"

using namespace Kvr::Network;
using testing::ElementsAre;

namespace {

TEST(AvailableServersTest, EachNextMovesOneEntryOnAndWrapsAround)
{
    AvailableServers servers;
    // With no entries both calls give an empty result instead of failing.
    EXPECT_FALSE(servers.Next());
    EXPECT_FALSE(servers.Current());
    for (const char* host : {"a", "b", "c"})
        servers.Add({host, 1, false});
    std::vector<std::string> hosts;
    // The first Next() gives the first entry, not the second. Five steps over three entries
    // therefore read a, b, c and then start again with a, b.
    for (int step = 0; step < 5; ++step)
        hosts.push_back(servers.Next()->Host);
    EXPECT_THAT(hosts, ElementsAre("a", "b", "c", "a", "b"));
    // Current() does not move the position; it repeats what the last Next() gave.
    EXPECT_EQ(servers.Current()->Host, "b");
}

class RecordingRemoteLogger final : public IRemoteLogger
{
public:
    void Log(RemoteLogEntry entry) override { Entries.push_back(std::move(entry)); }

    std::vector<RemoteLogEntry> Entries;
};

/// The bare client base, recording what reaches it.
class RecordingClient final : public KvrTransportClientBase
{
public:
    RecordingClient(std::shared_ptr<Corvane::Core::ThreadDispatcherBase> dispatcher,
                    std::shared_ptr<IRemoteLogger> remoteLogger) :
        KvrTransportClientBase(std::move(dispatcher), KvrTransportSettings(), std::move(remoteLogger))
    {}

    // State changes and received bytes share one list, so a test can also check their order
    // relative to each other.
    std::vector<std::string> Log;

protected:
    void OnStateChangedConnected() override { Log.push_back("connected"); }
    void OnStateChangedDisconnected() override { Log.push_back("disconnected"); }
    void OnMessageReceived(const MessageEventArgs& args) override { Log.push_back("bytes " + args.Bytes); }
    void CleanUp() override {}
};

class TransportTest : public LoopTest
{
protected:
    TransportTest()
    {
        Platform::Provide<Platform::ITcpClientFactory>(Tcp);
        auto servers = std::make_shared<AvailableServers>();
        servers->Add({"game.test", 7000, false});
        Client->SetAvailableServers(servers);
    }

    ~TransportTest() override
    {
        // The order matters: the client is disposed while its dispatcher still works, one step
        // lets remaining work run, and the dispatcher goes last.
        Client->Dispose();
        Step();
        Dispatcher->Dispose();
    }

    // This is the newest socket, so it means another one after a retry or a second Connect(). A
    // test that still needs the earlier socket must keep its own reference.
    FakeTcpClient& Server() const { return Tcp->Last(); }
    // The cast is unchecked and holds only while the client's transport is the TCP one.
    const KvrTransportTcp& Transport() const { return static_cast<const KvrTransportTcp&>(*Client->Transport()); }

    // Declaration order is initialization order: Client receives Dispatcher and Remote, so both
    // must stay above it.
    std::shared_ptr<FakeTcpClientFactory> Tcp = New<FakeTcpClientFactory>();
    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> Dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    std::shared_ptr<RecordingRemoteLogger> Remote = New<RecordingRemoteLogger>();
    std::shared_ptr<RecordingClient> Client = New<RecordingClient>(Dispatcher, Remote);
};

TEST_F(TransportTest, ConnectsOnlyFromDisconnectedAndSendsOnlyWhenConnected)
{
    // Without automatic acceptance the attempt stays in Connecting until the test calls Accept()
    // or Fail().
    Tcp->AutoAccept = false;
    EXPECT_TRUE(Client->Connect());
    EXPECT_EQ(Client->TransportState(), ConnectionState::Connecting);
    EXPECT_FALSE(Client->Connect());
    // A refused request comes back as an error and is not queued: after Accept() only "ab" is
    // written, never "x".
    const auto refused = Client->SendRequest("x");
    EXPECT_EQ(refused.ErrorValue().Code, ErrorCode::TransportStateIncorrect);
    EXPECT_EQ(refused.ErrorInfo()->Message(), "Transport's state was \"Connecting\" but expected \"Connected\"");
    Server().Accept();
    EXPECT_TRUE(Client->IsConnected());
    EXPECT_FALSE(Client->Connect());
    EXPECT_TRUE(Client->SendRequest("ab").IsSuccessful());
    EXPECT_THAT(Server().Written, ElementsAre("ab"));
    EXPECT_EQ(Server().Options.Family, Platform::AddressFamily::IPv4);
}

TEST_F(TransportTest, WritesLeaveWholeAndInCallOrder)
{
    Client->Connect();
    Step();
    for (const char* bytes : {"one", "two", "three"})
        Client->SendRequest(bytes);
    EXPECT_THAT(Server().Written, ElementsAre("one", "two", "three"));
}

TEST_F(TransportTest, ThePeerClosingIsReportedOnce)
{
    Client->Connect();
    Step();
    Server().Receive("hello");
    Server().CloseFromPeer();
    // Three steps give a second report time to show up; the log must still hold a single
    // "disconnected".
    Step(3);
    EXPECT_THAT(Client->Log, ElementsAre("connected", "bytes hello", "disconnected"));
    EXPECT_EQ(Client->TransportState(), ConnectionState::Disconnected);
}

TEST_F(TransportTest, AnUnreachableNetworkIsTriedOnceMoreOverDualStackAndThenStaysThere)
{
    Tcp->AutoAccept = false;
    Client->Connect();
    // The first failure stays inside the transport: it opens a second socket and remains in
    // Connecting. Only the second failure is reported, so the log below holds one "disconnected"
    // for two failed sockets.
    Server().Fail(Platform::SocketError::NetworkUnreachable);
    ASSERT_EQ(Tcp->Clients.size(), 2U);
    EXPECT_EQ(Client->TransportState(), ConnectionState::Connecting);
    EXPECT_EQ(Server().Options.Family, Platform::AddressFamily::DualMode);
    Server().Fail(Platform::SocketError::NetworkUnreachable);
    EXPECT_EQ(Client->TransportState(), ConnectionState::Disconnected);
    EXPECT_THAT(Client->Log, ElementsAre("disconnected"));

    // A new Connect() starts with dual stack straight away instead of trying IPv4 again.
    Client->Connect();
    EXPECT_EQ(Server().Options.Family, Platform::AddressFamily::DualMode);
    EXPECT_TRUE(Transport().ChangedToIpv6());
}

TEST_F(TransportTest, ARefusedConnectEndsAtOnceWithoutASwitch)
{
    Tcp->AutoAccept = false;
    Client->Connect();
    Server().Fail(Platform::SocketError::ConnectionRefused);
    EXPECT_EQ(Tcp->Clients.size(), 1U);
    EXPECT_THAT(Client->Log, ElementsAre("disconnected"));
    EXPECT_FALSE(Transport().ChangedToIpv6());

    std::vector<std::string> lines;
    for (const RemoteLogEntry& entry : Remote->Entries)
        lines.push_back(entry.Message + " " + entry.Context.value_or("-"));
    // The order also gives the indices used below: entry 1 is the one that carries the socket
    // error code.
    EXPECT_THAT(lines, ElementsAre("Socket Connect Start socket", "OnDisconnected socket",
                                   "Forcibly disconnecting from game.test:7000 socket"));
    EXPECT_EQ(Remote->Entries[1].Parameters.at("socket_error_code"), "ConnectionRefused");
    EXPECT_EQ(Remote->Entries[0].Parameters.at("host"), "game.test");
}

TEST_F(TransportTest, TheLateFailureOfAnAbandonedAttemptLeavesTheNextOneAlone)
{
    Tcp->AutoAccept = false;
    Client->Connect();
    // Kept before the second Connect(), after which Server() returns the new socket.
    FakeTcpClient& abandoned = Server();
    Client->Transport()->Disconnect(TcpSocketDisconnectedEvent("given up"));
    Client->Connect();
    // If this failure were taken for the current attempt, the log would gain a second
    // "disconnected" before "connected".
    abandoned.Fail(Platform::SocketError::TimedOut);
    Server().Accept();
    Step();
    EXPECT_TRUE(Client->IsConnected());
    EXPECT_TRUE(abandoned.IsClosed);
    EXPECT_THAT(Client->Log, ElementsAre("disconnected", "connected"));
}

TEST_F(TransportTest, ADisposedClientRefusesEverything)
{
    Client->Connect();
    Step();
    Client->Dispose();
    EXPECT_EQ(Client->TransportState(), ConnectionState::Disconnected);
    EXPECT_FALSE(Client->IsConnected());
    // Disposal is checked ahead of the state: the transport is Disconnected too, yet the error is
    // not TransportStateIncorrect.
    EXPECT_EQ(Client->SendRequest("x").ErrorValue().Code, ErrorCode::ClientDisposed);
    EXPECT_FALSE(Client->Connect());
}

TEST(TransportRecordsTest, AnErrorRendersItsCodeByName)
{
    EXPECT_EQ(KvrTransportErrorEventArgs::ClientDisposed.ToString(),
              "Code: ClientDisposed, Message: NovumTransportClient has been disposed");
}

} // namespace
