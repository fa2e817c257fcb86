#pragma once

#include "ClientLink.h"
#include "FrameReader.h"
#include "ILinkListener.h"

#include <memory>
#include <vector>

using SSL = struct ssl_st;

namespace Sandbox {

class TlsIdentity;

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
