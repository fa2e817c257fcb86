#include "Packages/CorvaneCore/WebSocket/WebSocketBase.h"
#include "Packages/CorvaneCore/WebSocket/WebSocketFactory.h"
#include "Platform/Host/Services.h"
#include "Platform/Net/IWebSocketClientFactory.h"
#include "Support/LoopTest.h"

using namespace Corvane::Core;

namespace {

/// A connection whose server the test plays.
class FakeWebSocket final : public Platform::IWebSocketClient
{
public:
    void Connect(const std::string& url, const std::vector<std::string>& protocols) override
    {
        Url = url;
        Protocols = protocols;
        _state = Platform::WebSocketState::Open;
        OnOpen.Raise();
    }
    void SendText(const std::string& text) override { Sent.push_back(text); }
    void SendBinary(const std::string& bytes) override { Sent.push_back(bytes); }
    void Close(std::uint16_t, const std::string&) override { _state = Platform::WebSocketState::Closed; }
    Platform::WebSocketState State() const override { return _state; }

    std::string Url;
    std::vector<std::string> Protocols;
    std::vector<std::string> Sent;

private:
    Platform::WebSocketState _state = Platform::WebSocketState::Connecting;
};

class FakeWebSocketFactory final : public Platform::IWebSocketClientFactory
{
public:
    std::shared_ptr<Platform::IWebSocketClient> CreateClient() override
    {
        return Made.emplace_back(New<FakeWebSocket>());
    }

    std::vector<std::shared_ptr<FakeWebSocket>> Made;
};

class WebSocketTest : public LoopTest
{
protected:
    WebSocketTest() { Platform::Provide<Platform::IWebSocketClientFactory>(_factory); }

    std::shared_ptr<FakeWebSocketFactory> _factory = New<FakeWebSocketFactory>();
    std::shared_ptr<WebSocketBase> _socket = WebSocketFactory().New();
};

TEST_F(WebSocketTest, IsClosedAndSendsNothingBeforeConnecting)
{
    EXPECT_EQ(_socket->GetReadyState(), ReadyState::Closed);
    _socket->Send(std::string("hi"));
    EXPECT_TRUE(_factory->Made.empty());
}

TEST_F(WebSocketTest, DeliversTextBinaryAndCloseNotifications)
{
    std::vector<std::string> heard;
    _socket->OnOpen.AddForEventLifetime([&](WebSocketBase&, const WebSocketOpenEvent&) { heard.push_back("open"); });
    _socket->OnMessage.AddForEventLifetime([&](WebSocketBase& sender, const WebSocketMessageEvent& message) {
        EXPECT_EQ(&sender, _socket.get());
        heard.push_back(message.Data.Match([](const std::string& text) { return "text " + text; },
                                           [](const std::vector<std::uint8_t>& bytes) {
                                               return "bytes " + std::to_string(bytes.size()) + " " +
                                                      std::to_string(bytes[2]);
                                           }));
    });
    _socket->OnClose.AddForEventLifetime([&](WebSocketBase&, const WebSocketCloseEvent& close) {
        heard.push_back("close " + std::to_string(close.Code) + " " + close.Reason + (close.WasClean ? " clean" : ""));
    });
    _socket->Connect("wss://game.test/socket", {"v1"});
    FakeWebSocket& server = *_factory->Made.back();
    EXPECT_EQ(server.Protocols, (std::vector<std::string>{"v1"}));
    EXPECT_EQ(_socket->GetReadyState(), ReadyState::Open);
    server.OnText.Raise("hi");
    server.OnBinary.Raise(std::string("\x01\x02\x03"));
    server.OnClose.Raise(Platform::WebSocketClosure{1000, "bye", true});
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "text hi", "bytes 3 3", "close 1000 bye clean"}));

    _socket->Send(std::vector<std::uint8_t>{7, 8});
    EXPECT_EQ(server.Sent.back(), "\x07\x08");
    _socket->Dispose();
    EXPECT_EQ(_socket->GetReadyState(), ReadyState::Closed);
}

} // namespace
