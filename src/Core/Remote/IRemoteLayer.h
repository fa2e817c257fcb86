#pragma once

#include "Runtime/Event.h"

namespace Quadrel::Core {

/// The game-server message layer as the screens see it: holding and replaying incoming messages around a context
/// switch, and the state of the connection. The connection events are raised on the main thread.
class IRemoteLayer : public virtual Object
{
public:
    /// Holds incoming messages instead of dispatching them.
    virtual void Pause() = 0;
    /// Dispatches the held messages in arrival order, then lets new ones through.
    virtual void Resume() = 0;
    /// Leaves the paused state and drops every held message.
    virtual void Reset() = 0;
    /// Drops the link at the transport's next heartbeat check, after which it connects again.
    virtual void ForceReconnect() = 0;

    virtual Event<>& OnConnected() = 0;
    /// A connected link dropped while the user was signed in.
    virtual Event<>& OnDisconnected() = 0;
    /// A connection attempt failed, or the link dropped before it was connected.
    virtual Event<>& OnConnectionFailed() = 0;
    /// A ping got no reply in time.
    virtual Event<>& OnSlowConnection() = 0;
};

} // namespace Quadrel::Core
