#pragma once

#include "Packages/KvrNetwork/KvrTransportBase.h"

#include "Packages/CorvaneCore/WebSocket/WebSocketBase.h"
#include "Packages/CorvaneCore/WebSocket/WebSocketFactoryBase.h"

namespace Kvr::Network {

/// The same byte stream over a WebSocket, with the state machine of every transport; a graceful disconnect passes
/// through `Disconnecting` until the socket's close event. Built only by code that hands in a WebSocket factory.
class KvrTransportWebSocket final : public KvrTransportBase
{
public:
    static constexpr std::string_view ObjectIsDisposedPreconditionDetailsText =
        "TransportWebSocket object is disposed. {0}:\"{1}\"";
    static constexpr std::uint16_t NormalClosure = 1000;

    KvrTransportWebSocket(std::shared_ptr<Corvane::Core::WebSocketFactoryBase> webSocketFactory,
                          std::shared_ptr<Corvane::Core::ThreadDispatcherBase> dispatcher, WebSocketMode mode,
                          std::shared_ptr<IRemoteLogger> remoteLogger);

    bool Connect(std::optional<AvailableServer> server) override;
    void Disconnect(const TcpSocketDisconnectedEvent& event) override;
    void Send(std::string bytes) override;

protected:
    void CleanUp() override;

private:
    using Socket = Corvane::Core::WebSocketBase;

    bool SocketConnect();
    void SocketClose();
    void SocketDisconnect();
    bool IsOpen() const { return _socket && _socket->GetReadyState() == Corvane::Core::ReadyState::Open; }
    std::string SocketStateText() const;

    void OnOpen(Socket& socket, const Corvane::Core::WebSocketOpenEvent& event);
    void OnMessage(Socket& socket, const Corvane::Core::WebSocketMessageEvent& event);
    void OnClose(Socket& socket, const Corvane::Core::WebSocketCloseEvent& event);
    void OnError(Socket& socket, const Corvane::Core::WebSocketErrorEvent& event);

    std::shared_ptr<Corvane::Core::WebSocketFactoryBase> _webSocketFactory;
    WebSocketMode _mode;
    std::shared_ptr<Socket> _socket;
};

} // namespace Kvr::Network
