#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/CommonResponseFactory.h"
#include "Core/Remote/Game/Request/Ping.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Remote/RemoteLayer.h"
#include "Core/Remote/SocketService.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Platform/Host/Services.h"
#include "Platform/Net/ITcpClientFactory.h"
#include "Support/FakeTcpClient.h"
#include "Support/FakeTcpClientFactory.h"
#include "Support/LoopTest.h"

#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// A discard as the server announces it.
struct ThrowTileReply final : IResponse
{
    int Token = 0;
    int PileCount = 0;

    void MapJson(Platform::JsonFields& json)
    {
        IResponse::MapJson(json);
        json("token", Token);
        json("pileCount", PileCount);
    }
};

/// Writes down every discard it applies; can be told to throw or to run an action first.
class RecordingThrowCommand final : public AbstractResponseCommand<ThrowTileReply>
{
public:
    explicit RecordingThrowCommand(std::shared_ptr<std::vector<int>> applied) : _applied(std::move(applied)) {}

    std::function<void(ThrowTileReply&)> Before;

protected:
    void ExecuteCommand(ThrowTileReply& reply) override
    {
        if (Before)
            Before(reply);
        _applied->push_back(reply.Token);
    }

private:
    std::shared_ptr<std::vector<int>> _applied;
};

/// A reply whose handler must answer even when the text is unreadable.
struct LegalReply final : IResponse
{
    bool Confirmed = false;

    void MapJson(Platform::JsonFields& json)
    {
        IResponse::MapJson(json);
        json("confirmed", Confirmed);
    }
};

class RefusingLegalCommand final : public AbstractResponseCommand<LegalReply>
{
public:
    explicit RefusingLegalCommand(std::shared_ptr<std::vector<int>> codes) : _codes(std::move(codes)) {}

protected:
    void ExecuteCommand(LegalReply& reply) override { _codes->push_back(reply.ErrorCode); }
    std::shared_ptr<LegalReply> ReplyForUnreadableMessage() override { return Refusal(); }

private:
    std::shared_ptr<std::vector<int>> _codes;
};

/// The real link over fake sockets: transport client, socket service, message layer and the common replies, with
/// discards recorded.
class LinkTest : public LoopTest
{
protected:
    LinkTest()
    {
        Platform::Provide<Platform::ITcpClientFactory>(Tcp);
        Client = New<QuadrelTransportClient>(Dispatcher, QuadrelTransportClient::GameSettings(), Ping::PingRequest());
        Socket = New<SocketService>(Client, nullptr);
        Layer = New<RemoteLayer>(Socket, New<TweenTimingManager>());
        Socket->SetRemoteLayerListener(Layer);
        Factory = New<CommonResponseFactory>(
            nullptr, Socket,
            ResponseCommandMap{
                {MessageId::ThrowTile, [this](const auto&) { return Throws = New<RecordingThrowCommand>(Applied); }},
                {MessageId::Legal, [this](const auto&) { return New<RefusingLegalCommand>(LegalCodes); }}});
        Layer->OnConnected().AddForEventLifetime([this] { Events.push_back("connected"); });
        Layer->OnDisconnected().AddForEventLifetime([this] { Events.push_back("disconnected"); });
        Layer->OnConnectionFailed().AddForEventLifetime([this] { Events.push_back("failed"); });
        Layer->OnSlowConnection().AddForEventLifetime([this] { Events.push_back("slow"); });
    }

    /// Closes the connection and lets the fake settle its pending read, which holds the transport.
    ~LinkTest() override
    {
        Client->Dispose();
        Step();
        Dispatcher->Dispose();
    }

public:
    /// Connects to the servers and lets the fake accept.
    void ConnectTo(std::vector<GameServer> servers = {{"game.test", 7000, false}})
    {
        Attempt = Socket->Connect(std::move(servers));
        Step();
    }

    FakeTcpClient& Server() const { return Tcp->Last(); }
    /// What was written on the current connection, one entry per write.
    const std::vector<std::string>& Written() const { return Server().Written; }
    static std::string Frame(std::string_view text) { return std::string(text) + '\0'; }

    std::shared_ptr<FakeTcpClientFactory> Tcp = New<FakeTcpClientFactory>();
    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> Dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    std::shared_ptr<QuadrelTransportClient> Client;
    std::shared_ptr<SocketService> Socket;
    std::shared_ptr<RemoteLayer> Layer;
    std::shared_ptr<CommonResponseFactory> Factory;
    std::shared_ptr<RecordingThrowCommand> Throws;
    std::shared_ptr<std::vector<int>> Applied = std::make_shared<std::vector<int>>();
    std::shared_ptr<std::vector<int>> LegalCodes = std::make_shared<std::vector<int>>();
    std::vector<std::string> Events;
    Task<bool> Attempt;
};

} // namespace Quadrel::Core::Testing
