#pragma once

#include "Core/Remote/Game/IResponseFactory.h"
#include "Core/Remote/Game/Request/GameRequest.h"
#include "Core/Remote/ISocketListener.h"
#include "Core/Remote/ISocketService.h"
#include "Core/Remote/QuadrelTransportClient.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

#include <optional>

namespace Quadrel::Core {

class IApplicationEventHandler;

/// Connects to the game servers with up to five tries in a row over the server list, sends requests with a log line
/// each, and offers every received message to the reply factories in the order they were added; the message layer
/// hears the outcome.
class SocketService final : public ISocketService
{
public:
    static constexpr int MaxRetryCount = 4;
    /// The request parameters whose values never reach the log.
    static const std::set<std::string_view>& MaskedParameters();

    SocketService(std::shared_ptr<QuadrelTransportClient> transportClient,
                  std::shared_ptr<IApplicationEventHandler> applicationEvents);

    Task<bool> Connect(std::vector<GameServer> servers) override;
    void Disconnect() override;
    void ForceReconnect() override;
    void Send(const GameRequest& request) override;
    void SetRemoteLayerListener(std::shared_ptr<ISocketListener> layer) override;
    void AddResponseFactory(std::shared_ptr<IResponseFactory> factory) override;
    void RemoveResponseFactory(const IResponseFactory* factory) override;

    /// One received text, as if it had arrived from the server: the way in for tools and test fixtures.
    void OnMessageReceived(const QuadrelMessageEventArgs& args);

    const std::shared_ptr<QuadrelTransportClient>& TransportClient() const { return _transportClient; }

private:
    void TransportClientOnConnected();
    void TransportClientOnDisconnected(const Kvr::Network::DisconnectedEventArgs& args);
    void TransportClientOnConnectionFailed();
    /// Completes the attempt under way, if any; a failed one is reported to the message layer as a disconnection.
    void EndAttempt(bool connected);
    void OnPingSent(DateTime time);
    void Dispatch(const std::string& text);

    std::shared_ptr<QuadrelTransportClient> _transportClient;
    std::vector<std::shared_ptr<IResponseFactory>> _responseFactories;
    std::string _strBuilder;
    Handle<ISocketListener> _remoteLayer;
    std::optional<TaskCompletionSource<bool>> _connectionTask;
    int _connectionRetryCount = 0;
    std::vector<GameServer> _gameServers;
    /// The application's pause, passed to the transport client while this service lasts.
    Runtime::Subscriptions _applicationPause;
};

} // namespace Quadrel::Core
