#pragma once

#include "Core/Remote/Game/IResponseCommand.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Request/GameRequest.h"
#include "Core/Remote/GameServer.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Remote/ISocketService.h"
#include "Core/Remote/ResponseListener.h"
#include "Runtime/IDisposable.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <typeindex>
#include <unordered_map>

namespace Platform {
class ICrashReporter;
}

namespace Quadrel::Core {

class ITimingManager;
class INetworkUILocker;

/// The game-server connection as the game sees it. Runs each identified message's handler and then the listeners of
/// its reply class; while paused it holds messages (all but the legal-acceptance one) and replays them in arrival
/// order on resume. It turns the socket service's events into the four connection notifications, watches the
/// heartbeat pings for slowness, and tells the network UI lock of requests and replies. Main thread only.
class RemoteLayer final : public IRemoteLayer, public IDisposable
{
public:
    static constexpr float SlowConnectionThreshold = 5.0F;
    static constexpr TimeSpan PingWatch = TimeSpan::FromSeconds(5);
    /// The legal-acceptance message, which the sign-in waits for even while the screens switch.
    static constexpr int LegalCommand = MessageId::Legal;
    /// What a pause may hold before the connection is given up: far more than a context switch ever gathers.
    static constexpr std::size_t MaxHeldMessages = 5000;
    static constexpr std::size_t MaxHeldBytes = std::size_t{32} << 20;

    RemoteLayer(std::shared_ptr<ISocketService> socketService, std::shared_ptr<ITimingManager> timingManager,
                std::shared_ptr<Platform::ICrashReporter> crashReporter = nullptr,
                std::shared_ptr<INetworkUILocker> networkUILocker = nullptr);

    void OnResponseReceived(std::shared_ptr<IResponseCommand> handler, int id, std::string text) override;
    void OnServiceConnected() override;
    void OnServiceDisconnected() override;
    void OnServiceConnectionFailed() override;
    void OnPingSent(DateTime time) override;

    /// Calls `action` with every applied reply of class `T`; an owner's listeners end with it.
    template <std::derived_from<IResponse> T>
    SubscriptionId RegisterForResponse(std::function<void(T&)> action, const Object* owner = nullptr)
    {
        return AddListener(typeid(T), owner, [action = std::move(action)](IResponse& reply) {
            if (auto* typed = dynamic_cast<T*>(&reply))
                action(*typed);
        });
    }
    template <std::derived_from<IResponse> T> void UnregisterForResponse(SubscriptionId id)
    {
        RemoveListeners(typeid(T), [id](const ResponseListener& listener) { return listener.Compare(id); });
    }
    template <std::derived_from<IResponse> T> void UnregisterForResponse(const Object* owner)
    {
        RemoveListeners(typeid(T), [owner](const ResponseListener& listener) { return listener.IsOwnedBy(owner); });
    }

    void Send(const GameRequest& request) override;
    void Connect(std::vector<GameServer> servers) override;
    void Disconnect(bool isUserLoggedOut) override;
    void Pause() override;
    void Resume() override;
    void Reset() override;
    void ForceReconnect() override;
    /// The app ends: drops the held messages, the replies that wait for their listeners and the listeners, whose
    /// handlers and actions hold services that hold this layer, and takes no message from then on.
    void Dispose() override;
    bool IsConnected() const override { return _connected; }
    bool IsPaused() const { return _paused; }
    std::size_t HeldCount() const { return _cachedResponseCommands.size(); }

    Event<>& OnConnected() override { return _onConnected; }
    Event<>& OnDisconnected() override { return _onDisconnected; }
    Event<>& OnConnectionFailed() override { return _onConnectionFailed; }
    Event<>& OnSlowConnection() override { return _onSlowConnection; }
    Event<>& OnPingResponseReceived() override { return _onPingResponseReceived; }

private:
    using Listeners = std::deque<std::shared_ptr<const ResponseListener>>;

    struct CommandData
    {
        std::shared_ptr<IResponseCommand> ResponseCommand;
        int CommandId = 0;
        std::string Message;
    };

    bool Passes(int command) const { return command == LegalCommand; }
    SubscriptionId AddListener(std::type_index type, const Object* owner, std::function<void(IResponse&)> action);
    void RemoveListeners(std::type_index type, const std::function<bool(const ResponseListener&)>& matches);
    void NotifyListeners(const std::shared_ptr<IResponse>& reply);
    static void Trigger(const ResponseListener& listener, IResponse& reply);
    void OnPingReceived(IResponse& reply);
    void OnPingTimeOut();
    void CancelPingTimer();

    std::shared_ptr<ISocketService> _socketService;
    std::shared_ptr<ITimingManager> _timingManager;
    std::shared_ptr<Platform::ICrashReporter> _crashReporter;
    std::shared_ptr<INetworkUILocker> _networkUILocker;

    std::unordered_map<std::type_index, Listeners> _typeResponseMap;
    std::vector<std::pair<std::shared_ptr<IResponse>, Listeners>> _cachedListeners;
    std::deque<CommandData> _cachedResponseCommands;
    /// The text held in `_cachedResponseCommands`.
    std::size_t _cachedBytes = 0;
    std::uint64_t _lastListener = 0;
    bool _paused = false;
    bool _connected = false;
    bool _isUserLoggedOut = false;
    bool _beingDisconnected = false;
    bool _disposed = false;
    /// The ping that waits for its reply; none before the first and after each reply.
    std::optional<DateTime> _latestPingSentDate;
    std::shared_ptr<IDisposable> _pingTimer;

    Event<> _onConnected;
    Event<> _onDisconnected;
    Event<> _onConnectionFailed;
    Event<> _onSlowConnection;
    Event<> _onPingResponseReceived;
};

} // namespace Quadrel::Core
