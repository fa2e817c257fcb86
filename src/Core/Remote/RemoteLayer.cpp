/*
 * Passes server messages to their handlers and then to the listeners of the reply's class, and
 * turns connection events into notifications for the game. OnResponseReceived runs the handler,
 * and NotifyListeners delivers the reply, stopping halfway if a listener pauses the layer. Two
 * stores keep what a pause holds back: messages not yet handled, and replies already applied whose
 * listeners are still to be called. Resume empties the second store first, since those replies
 * came earlier. The connection flags decide which messages are accepted and which notification a
 * disconnection raises.
 */
#include "Core/Remote/RemoteLayer.h"

#include "Core/Logging/Logger.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/NetworkUILocker/INetworkUILocker.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Core/Utils/TarvoException.h"
#include "Platform/Sdks/ICrashReporter.h"
#include "Runtime/IClock.h"

#include <algorithm>
#include <utility>

namespace Quadrel::Core {

RemoteLayer::RemoteLayer(std::shared_ptr<ISocketService> socketService, std::shared_ptr<ITimingManager> timingManager,
                         std::shared_ptr<Platform::ICrashReporter> crashReporter,
                         std::shared_ptr<INetworkUILocker> networkUILocker) :
    _socketService(std::move(socketService)), _timingManager(std::move(timingManager)),
    _crashReporter(std::move(crashReporter)), _networkUILocker(std::move(networkUILocker))
{
    RegisterForResponse<PingResponse>([this](PingResponse& reply) { OnPingReceived(reply); }, this);
}

void RemoteLayer::OnResponseReceived(std::shared_ptr<IResponseCommand> handler, int id, std::string text)
{
    // While a requested disconnect is under way, messages that still arrive are dropped, not held.
    // Replayed messages pass this check too, so what a pause held is discarded if the connection
    // is gone by the resume.
    if (!_connected || _beingDisconnected || _disposed || !handler)
        return;
    if (_paused && !Passes(id)) {
        if (_cachedResponseCommands.size() >= MaxHeldMessages || _cachedBytes + text.size() > MaxHeldBytes) {
            // No context switch waits for that much: a peer floods the paused layer. What it held goes, and so does
            // the connection, which is then lost as after any drop.
            Logger::Error("[RemoteLayer]::OnResponseReceived more than {0} messages or {1} bytes held while paused; "
                          "what was held is forgotten and the connection is dropped as a lost one",
                          MaxHeldMessages, MaxHeldBytes);
            _cachedResponseCommands.clear();
            _cachedBytes = 0;
            _socketService->ForceReconnect();
            return;
        }
        _cachedBytes += text.size();
        _cachedResponseCommands.push_back({std::move(handler), id, std::move(text)});
        return;
    }
    // Told before the handler runs, so a message whose handler throws still counts as answered. A
    // held message is reported only when it is replayed.
    if (_networkUILocker)
        _networkUILocker->SetResponse(id);
    std::shared_ptr<IResponse> reply;
    // A handler that fails costs its own message only; the next message and the replay go on.
    try {
        reply = handler->ExecuteCommand(text);
    } catch (...) {
        Logger::Error("[RemoteLayer]::OnResponseReceived {0} failed: {1}", id, std::current_exception());
        return;
    }
    if (reply)
        NotifyListeners(reply);
}

void RemoteLayer::NotifyListeners(const std::shared_ptr<IResponse>& reply)
{
    const IResponse& replied = *reply;
    // A copy, because a listener may add or remove listeners of this class while the loop runs
    // over them.
    const Listeners listeners = _typeResponseMap[typeid(replied)];
    for (auto listener = listeners.begin(); listener != listeners.end(); ++listener) {
        // Checked before each listener, since the previous one may have paused the layer. If the
        // first of three pauses, the second and third are stored for the resume.
        if (_paused && !Passes(reply->Command)) {
            _cachedListeners.emplace_back(reply, Listeners(listener, listeners.end()));
            return;
        }
        Trigger(**listener, *reply);
    }
    // Paused by the last listener, or by the handler with no listener registered: the reply is
    // kept with an empty list, so that AddListener can still attach listeners before the resume.
    if (_paused && !Passes(reply->Command))
        _cachedListeners.emplace_back(reply, Listeners());
}

void RemoteLayer::Trigger(const ResponseListener& listener, IResponse& reply)
{
    try {
        listener.Trigger(reply);
    } catch (...) {
        Logger::Error("[RemoteLayer]::NotifyListeners listener failed: {0}", std::current_exception());
    }
}

SubscriptionId RemoteLayer::AddListener(std::type_index type, const Object* owner,
                                        std::function<void(IResponse&)> action)
{
    const auto id = static_cast<SubscriptionId>(++_lastListener);
    const auto listener = std::make_shared<const ResponseListener>(id, owner, std::move(action));
    _typeResponseMap[type].push_back(listener);
    // A listener added while paused also hears the replies that wait for the resume.
    for (auto& [reply, waiting] : _cachedListeners) {
        if (const IResponse& held = *reply; std::type_index(typeid(held)) == type)
            waiting.push_back(listener);
    }
    return id;
}

void RemoteLayer::RemoveListeners(std::type_index type, const std::function<bool(const ResponseListener&)>& matches)
{
    const auto drop = [&](Listeners& listeners) {
        std::erase_if(listeners, [&](const auto& listener) { return matches(*listener); });
    };
    if (const auto found = _typeResponseMap.find(type); found != _typeResponseMap.end())
        drop(found->second);
    // Waiting replies hold their own copies of the list, so a listener removed only from the table
    // would still be called on resume.
    for (auto& [reply, waiting] : _cachedListeners) {
        if (const IResponse& held = *reply; std::type_index(typeid(held)) == type)
            drop(waiting);
    }
}

void RemoteLayer::Send(const GameRequest& request)
{
    if (!_connected) {
        _onDisconnected.Raise();
        return;
    }
    _socketService->Send(request);
    if (!_beingDisconnected && _networkUILocker)
        _networkUILocker->SetRequest(request.Command());
}

void RemoteLayer::Connect(std::vector<GameServer> servers)
{
    _socketService->Connect(std::move(servers));
}

void RemoteLayer::Disconnect(bool isUserLoggedOut)
{
    _isUserLoggedOut = isUserLoggedOut;
    if (_connected) {
        // Set before the socket call, so messages that arrive while the connection closes are
        // already dropped, and Send no longer registers requests with the UI lock. The next
        // connected or disconnected report clears it.
        _beingDisconnected = true;
        _socketService->Disconnect();
    }
}

void RemoteLayer::Pause()
{
    Logger::Info("[RemoteLayer]::Pause");
    _paused = true;
}

void RemoteLayer::Resume()
{
    Logger::Info("[RemoteLayer]::Resume");
    _paused = false;
    // A listener that pauses again stops the replay here, and what is left waits for the next
    // resume.
    for (std::size_t index = 0; index < _cachedListeners.size() && !_paused; ++index) {
        // Copied out: a listener may register another, which lands in this list, or reset the layer, which empties
        // it.
        while (!_paused && index < _cachedListeners.size() && !_cachedListeners[index].second.empty()) {
            const auto listener = _cachedListeners[index].second.front();
            _cachedListeners[index].second.pop_front();
            const auto reply = _cachedListeners[index].first;
            Trigger(*listener, *reply);
        }
    }
    if (!_paused) {
        _cachedListeners.clear();
        while (!_paused && !_cachedResponseCommands.empty()) {
            CommandData held = std::move(_cachedResponseCommands.front());
            _cachedResponseCommands.pop_front();
            // Taken off before the handler runs, so that a Reset from inside it leaves the count
            // at zero. The clamp keeps the unsigned count from wrapping.
            _cachedBytes -= std::min(_cachedBytes, held.Message.size());
            OnResponseReceived(std::move(held.ResponseCommand), held.CommandId, std::move(held.Message));
        }
    }
    if (!_connected)
        _onDisconnected.Raise();
}

void RemoteLayer::Reset()
{
    // Ends the pause without a replay: what was held is forgotten. Registered listeners and the
    // connection stay.
    _paused = false;
    _cachedListeners.clear();
    _cachedResponseCommands.clear();
    _cachedBytes = 0;
}

void RemoteLayer::Dispose()
{
    _disposed = true;
    Reset();
    _typeResponseMap.clear();
    CancelPingTimer();
}

void RemoteLayer::ForceReconnect()
{
    _socketService->ForceReconnect();
}

void RemoteLayer::OnServiceConnected()
{
    _beingDisconnected = false;
    // A log-out asked for while no connection was up must not swallow the first real drop of this one.
    _isUserLoggedOut = false;
    // The flags are settled before the event is raised, so a listener that sends at once finds the
    // layer connected.
    _connected = true;
    // A new connection waits for no reply yet: a ping of the dropped one is answered nowhere.
    _latestPingSentDate.reset();
    CancelPingTimer();
    _onConnected.Raise();
    Logger::Info("Connection State Changed : Connected");
}

void RemoteLayer::OnServiceDisconnected()
{
    _beingDisconnected = false;
    // A drop of a live connection and a failed attempt both arrive here; this flag tells them
    // apart.
    if (_connected) {
        _connected = false;
        if (_isUserLoggedOut) {
            Logger::Info("Connection State Changed : Disconnected - User logged out");
        } else {
            Logger::Info("Connection State Changed : Disconnected due to inactivity");
            _onDisconnected.Raise();
        }
    } else {
        _onConnectionFailed.Raise();
        Logger::Info("Connection State Changed : Connection Failed!");
        if (_crashReporter)
            _crashReporter->Notify(std::make_exception_ptr(
                ConnectionAttemptFailedException("Every try to connect to the game servers failed")));
    }
    if (_networkUILocker)
        _networkUILocker->ForceClose();
    _isUserLoggedOut = false;
}

void RemoteLayer::OnServiceConnectionFailed()
{
    _onConnectionFailed.Raise();
    Logger::Info("Connection State Changed : Connection Failed!");
}

void RemoteLayer::OnPingSent(DateTime time)
{
    _latestPingSentDate = time;
    CancelPingTimer();
    if (_timingManager)
        _pingTimer = _timingManager->SetDelayed(PingWatch, Weak(this, &RemoteLayer::OnPingTimeOut));
}

void RemoteLayer::OnPingReceived(IResponse&)
{
    // A reply that answers no ping of this connection (a second one, or one never asked for) has nothing to time.
    if (!_latestPingSentDate)
        return;
    CancelPingTimer();
    // Taking the date out empties it, so a second reply to the same ping stops at the check above.
    // A reply after 6 seconds raises the slow event here even if the timer already raised it at 5.
    const double seconds =
        (Clock::Current().UtcNow() - *std::exchange(_latestPingSentDate, std::nullopt)).TotalSeconds();
    if (seconds >= SlowConnectionThreshold) {
        _onSlowConnection.Raise();
        Logger::Info("[RemoteLayer]::OnPingReceived - exceeded slow connection threshold: {0}", seconds);
    }
    _onPingResponseReceived.Raise();
}

void RemoteLayer::OnPingTimeOut()
{
    Logger::Info("[RemoteLayer]::OnPingTimeOut");
    // The sent date stays, so a late reply is still measured.
    _pingTimer.reset();
    _onSlowConnection.Raise();
}

void RemoteLayer::CancelPingTimer()
{
    if (const auto timer = std::exchange(_pingTimer, nullptr))
        timer->Dispose();
}

} // namespace Quadrel::Core
