#pragma once

#include "Packages/KvrNetwork/KvrTcpSocketHandler.h"
#include "Packages/KvrNetwork/KvrTransportBase.h"

namespace Kvr::Network {

/// The transport over a TCP socket handler. A connect that fails because the address family or the network is not
/// available is tried once more over IPv6, and every later connect of this transport stays on IPv6.
class KvrTransportTcp final : public KvrTransportBase
{
public:
    static constexpr std::string_view ObjectIsDisposedPreconditionDetailsText =
        "TransportTcp object is disposed. {0}:\"{1}\"";

    KvrTransportTcp(std::shared_ptr<KvrTcpSocketHandler> socketHandler,
                    std::shared_ptr<Corvane::Core::ThreadDispatcherBase> dispatcher,
                    std::shared_ptr<IRemoteLogger> remoteLogger);

    bool Connect(std::optional<AvailableServer> server) override;
    void Disconnect(const TcpSocketDisconnectedEvent& event) override;
    void Send(std::string bytes) override;
    /// Also lets go of the handler's receive buffer.
    void Dispose() override;

    bool ChangedToIpv6() const { return _changedToIpv6; }

protected:
    void CleanUp() override;

private:
    bool SocketConnect();
    void SocketDisconnect() { _socketHandler->Disconnect(); }

    void OnConnected(const TcpSocketConnectedEvent& event);
    void OnDisconnected(const TcpSocketDisconnectedEvent& event);
    void OnMessage(const TcpSocketMessageEvent& event);

    std::shared_ptr<KvrTcpSocketHandler> _socketHandler;
    bool _changedToIpv6 = false;
};

} // namespace Kvr::Network
