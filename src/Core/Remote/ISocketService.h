#pragma once

#include "Core/Remote/Game/IResponseFactory.h"
#include "Core/Remote/Game/Request/GameRequest.h"
#include "Core/Remote/GameServer.h"
#include "Core/Remote/ISocketListener.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quadrel::Core {

class GameRequest;
class IResponseFactory;

/// The bytes of one received message as a plain record; the socket service hands up text instead, so nothing raises
/// it.
struct SocketMessageEventArgs
{
    std::vector<std::uint8_t> Bytes;
};

/// The connection to the game servers: connecting with retries over the server list, sending, and offering every
/// received message to the registered reply factories.
class ISocketService : public virtual Object
{
public:
    /// True once connected; false after every try of the list failed, or at once when the call is refused.
    virtual Task<bool> Connect(std::vector<GameServer> servers) = 0;
    virtual void Disconnect() = 0;
    /// Drops the connection at the next heartbeat.
    virtual void ForceReconnect() = 0;
    /// Dropped without a trace while not connected.
    virtual void Send(const GameRequest& request) = 0;
    virtual void SetRemoteLayerListener(std::shared_ptr<ISocketListener> layer) = 0;
    /// Factories are asked in the order they were added.
    virtual void AddResponseFactory(std::shared_ptr<IResponseFactory> factory) = 0;
    virtual void RemoveResponseFactory(const IResponseFactory* factory) = 0;
};

} // namespace Quadrel::Core
