/*
 * Runs the WebSocket transport against a socket that the test opens, speaks through and closes by
 * hand. The factory keeps the last socket it made, which records what the transport sends and how
 * it closes, while the fixture's handlers collect state changes and received chunks. The tests
 * never step the loop, so they rely on events being delivered within the call that raises them.
 */
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/KvrNetwork/KvrTransportWebSocket.h"
#include "Support/LoopTest.h"

using namespace Kvr::Network;
using Corvane::Core::ReadyState;
using testing::ElementsAre;

namespace {

/// A WebSocket whose far end the test plays.
class ScriptedWebSocket final : public Corvane::Core::WebSocketBase
{
public:
    void Connect(const std::string& url, const std::vector<std::string>&) override { Url = url; }
    // Both overloads write to one list under different prefixes, so a test sees whether a message
    // left as text or as bytes.
    void Send(const std::string& text) override { Sent.push_back("text " + text); }
    void Send(const std::vector<std::uint8_t>& bytes) override
    {
        Sent.push_back("bytes " + std::string(bytes.begin(), bytes.end()));
    }
    void Close(std::uint16_t code, const std::string&) override
    {
        Closes.push_back(code);
        // Closing is only begun here. The close event waits for Closed(), which lets a test
        // observe the transport in Disconnecting.
        State = ReadyState::Closing;
    }
    ReadyState GetReadyState() const override { return State; }
    void Dispose() override {}

    void Open()
    {
        // Set before the event fires, so that a handler asking for the ready state already sees
        // Open.
        State = ReadyState::Open;
        FireOnOpen({});
    }
    void Say(std::string text) { FireOnMessage({Corvane::Core::Either<std::string, std::vector<std::uint8_t>>(text)}); }
    void Closed()
    {
        State = ReadyState::Closed;
        FireOnClose({1000, "", true});
    }

    ReadyState State = ReadyState::Connecting;
    std::string Url;
    std::vector<std::string> Sent;
    std::vector<std::uint16_t> Closes;
};

class ScriptedFactory final : public Corvane::Core::WebSocketFactoryBase
{
public:
    std::shared_ptr<Corvane::Core::WebSocketBase> New() override { return Last = Runtime::New<ScriptedWebSocket>(); }

    std::shared_ptr<ScriptedWebSocket> Last;
};

class WebSocketTransportTest : public LoopTest
{
protected:
    WebSocketTransportTest()
    {
        // Subscribed before any test connects, so that States begins with Connecting.
        Transport->StateChanged.AddForEventLifetime(
            [this](const StateChangedEventArgs& args) { States.push_back(args.State); });
        Transport->MessageReceived.AddForEventLifetime(
            [this](const MessageEventArgs& args) { Chunks.push_back(args.Bytes); });
    }

    ~WebSocketTransportTest() override { Dispatcher->Dispose(); }

    // Factory and Dispatcher must stay above Transport, whose initializer uses them.
    std::shared_ptr<ScriptedFactory> Factory = New<ScriptedFactory>();
    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> Dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    std::shared_ptr<KvrTransportWebSocket> Transport =
        New<KvrTransportWebSocket>(Factory, Dispatcher, WebSocketMode::String, nullptr);
    std::vector<ConnectionState> States;
    std::vector<std::string> Chunks;
};

TEST_F(WebSocketTransportTest, CarriesTheStreamAndClosesGracefullyThroughDisconnecting)
{
    EXPECT_TRUE(Transport->Connect(AvailableServer{"game.test", 7443, true}));
    // With the last field of the server set to true, host and port become a wss address.
    EXPECT_EQ(Factory->Last->Url, "wss://game.test:7443");
    Factory->Last->Open();
    Factory->Last->Say("{\"command\":6002}");
    Transport->Send("ping");
    EXPECT_THAT(Chunks, ElementsAre("{\"command\":6002}"));
    EXPECT_THAT(Factory->Last->Sent, ElementsAre("text ping"));

    Transport->Disconnect(TcpSocketDisconnectedEvent());
    EXPECT_EQ(Transport->State(), ConnectionState::Disconnecting);
    EXPECT_THAT(Factory->Last->Closes, ElementsAre(KvrTransportWebSocket::NormalClosure));
    Factory->Last->Closed();
    EXPECT_THAT(States, ElementsAre(ConnectionState::Connecting, ConnectionState::Connected,
                                    ConnectionState::Disconnecting, ConnectionState::Disconnected));
}

TEST_F(WebSocketTransportTest, SendingWithoutAnOpenSocketDisconnects)
{
    Transport->Connect(AvailableServer{"game.test", 7443, true});
    // The socket is still connecting, so the text is neither sent nor kept for later. The
    // transport goes to Disconnected without waiting for a close event.
    Transport->Send("early");
    EXPECT_TRUE(Factory->Last->Sent.empty());
    EXPECT_EQ(Transport->State(), ConnectionState::Disconnected);
}

} // namespace
