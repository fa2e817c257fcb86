#pragma once

#include "Core/Remote/Game/Request/GameRequest.h"
#include "Core/Remote/GameServer.h"
#include "Core/Remote/ISocketListener.h"
#include "Runtime/Event.h"

#include <functional>

namespace Quadrel::Core {

class GameRequest;

/// The game-server connection as the rest of the game sees it: requests go out through it, and every identified
/// message is applied through it, held back while it is paused and replayed in order on resume. The connection
/// events are raised on the main thread.
class IRemoteLayer : public ISocketListener
{
public:
    /// Holds incoming messages instead of dispatching them; the legal-acceptance message still passes.
    virtual void Pause() = 0;
    /// Dispatches the held messages in arrival order, then lets new ones through.
    virtual void Resume() = 0;
    /// Leaves the paused state and drops every held message.
    virtual void Reset() = 0;
    /// Drops the link at the transport's next heartbeat check, after which it connects again.
    virtual void ForceReconnect() = 0;

    /// Sent only while connected; otherwise `OnDisconnected` is raised.
    virtual void Send(const GameRequest& request) = 0;
    virtual void Connect(std::vector<GameServer> servers) = 0;
    /// `isUserLoggedOut`: the drop that follows is a log-out and raises no `OnDisconnected`.
    virtual void Disconnect(bool isUserLoggedOut) = 0;
    virtual bool IsConnected() const = 0;

    virtual Event<>& OnConnected() = 0;
    /// A connected link dropped while the user was signed in.
    virtual Event<>& OnDisconnected() = 0;
    /// A connection attempt failed, or the link dropped before it was connected.
    virtual Event<>& OnConnectionFailed() = 0;
    /// A ping got no reply in time.
    virtual Event<>& OnSlowConnection() = 0;
    virtual Event<>& OnPingResponseReceived() = 0;
};

} // namespace Quadrel::Core
