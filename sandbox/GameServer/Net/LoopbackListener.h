#pragma once

#include "ClientLink.h"
#include "FrameReader.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using SSL = struct ssl_st;

namespace Sandbox {

class TlsIdentity;

/// Receives the traffic of the accepted connections; it is called from `Poll`, on the caller's thread.
class ILinkListener
{
public:
    virtual ~ILinkListener() = default;

    virtual void OnConnected(const std::shared_ptr<IClientLink>& link) = 0;
    virtual void OnMessage(const std::shared_ptr<IClientLink>& link, const std::string& text) = 0;
    virtual void OnDisconnected(const std::shared_ptr<IClientLink>& link) = 0;
};

/// A TCP listener on 127.0.0.1 only, and its connections, all non-blocking. `Poll` does whatever the sockets allow
/// without waiting, so the server runs in the frames of the main loop.
class LoopbackListener
{
public:
    /// Port 0 picks a free one. With a TLS identity every connection must begin with a handshake.
    LoopbackListener(int port, const TlsIdentity* tls, ILinkListener& listener);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int Port() const { return _port; }
    void Poll();

private:
    class SocketLink;

    void Accept();

    int _socket = -1;
    int _port = 0;
    const TlsIdentity* _tls;
    ILinkListener& _listener;
    std::vector<std::shared_ptr<SocketLink>> _links;
};

} // namespace Sandbox
