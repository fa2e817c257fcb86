#pragma once

#include "Packages/KvrNetwork/TransportRecords.h"

#include "Packages/CorvaneCore/Transport/TransportBase.h"
#include "Packages/CorvaneCore/Transport/TransportReadResult.h"

#include "Runtime/Event.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace Kvr::Network {

/// One TCP connection to one game server at a time: connects a fresh byte transport per attempt, reads into one
/// fixed buffer and writes whole arrays one after another in call order. Every failure of connect, read or write is
/// reported once through `OnDisconnected`; completions of a transport that has been replaced are ignored, so a late
/// failure of an abandoned attempt cannot end the attempt that followed it.
class KvrTcpSocketHandler : public virtual Object
{
public:
    /// `clientState` tells whether the owning client still wants bytes; reading stops once it is not `Connected`.
    KvrTcpSocketHandler(int bufferSize, std::function<ConnectionState()> clientState);
    /// Closes the held transport, which ends its pending read.
    ~KvrTcpSocketHandler() override { Disconnect(); }

    Event<const TcpSocketConnectedEvent&> OnConnected;
    Event<const TcpSocketMessageEvent&> OnMessage;
    Event<const TcpSocketDisconnectedEvent&> OnDisconnected;

    /// Disposes a transport still held and starts connecting a new one.
    virtual void Connect(const std::string& host, int port, bool tls, bool ipv6);
    /// Disposes the held transport and drops the writes that wait; nothing without one.
    virtual void Disconnect();
    /// Queues one whole write. Writes leave in call order, one at a time.
    virtual void Send(std::string bytes);
    virtual bool IsConnected() const { return _socket && _socket->Connected(); }
    virtual bool HasSocket() const { return _socket != nullptr; }

    /// Lets go of the receive buffer: a later receive start reports "Buffer is null".
    void Dispose() { _buffer.reset(); }

private:
    using Transport = std::shared_ptr<Corvane::Core::TransportBase>;

    void OnConnectResult(const Transport& socket, const Task<Corvane::Core::Result<>>& done);
    void BeginReceive();
    void ReceiveCallback(const Transport& socket, const Task<Corvane::Core::TransportReadResult>& done);
    void WriteNext();
    void OnSendResult(const Transport& socket, const Task<Corvane::Core::Result<>>& done);
    void RaiseDisconnected(TcpSocketDisconnectedEvent event);

    const int _bufferSize;
    std::function<ConnectionState()> _clientState;
    Transport _socket;
    std::shared_ptr<std::string> _buffer;
    std::deque<std::string> _writes;
    bool _writing = false;
};

} // namespace Kvr::Network
