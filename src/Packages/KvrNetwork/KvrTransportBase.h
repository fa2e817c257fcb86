#pragma once

#include "Packages/KvrNetwork/AvailableServers.h"
#include "Packages/KvrNetwork/IRemoteLogger.h"
#include "Packages/KvrNetwork/TransportRecords.h"

#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"

#include "Runtime/DateTime.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"

#include <mutex>
#include <optional>

namespace Kvr::Network {

/// The connection-state machine of one transport. Its state changes under one re-entrant lock, and every change and
/// every received chunk reaches the subscribers on the main thread, in the order it happened. When the change is made
/// on the main thread the notification runs at once, inside the lock, so a subscriber may connect again from there.
class KvrTransportBase : public IDisposable
{
public:
    static constexpr std::string_view ObjectIsDisposedPreconditionDetailsText =
        "TransportBase object is disposed. {0}:\"{1}\"";
    static constexpr std::string_view ObjectNullPreconditionDetailsText = "Object:\"{0}\" in method:\"{1}\"";

    KvrTransportBase(std::shared_ptr<Corvane::Core::ThreadDispatcherBase> dispatcher,
                     std::shared_ptr<IRemoteLogger> remoteLogger);

    Event<const StateChangedEventArgs&> StateChanged;
    Event<const MessageEventArgs&> MessageReceived;

    /// `Disconnected` once disposed.
    ConnectionState State() const;
    bool IsDisposed() const { return _isDisposed; }
    const std::optional<AvailableServer>& ConnectionServer() const { return _connectionServer; }

    virtual bool Connect(std::optional<AvailableServer> server) = 0;
    virtual void Disconnect(const TcpSocketDisconnectedEvent& event) = 0;
    virtual void Send(std::string bytes) = 0;

    void Dispose() override;

protected:
    /// Moves from `expected` to `next`; false, without a notification, when the state is not `expected` or already
    /// `next`.
    bool TransitionState(ConnectionState expected, ConnectionState next);
    /// Stores `Disconnected` and tells of it, unless the state already is.
    void SetDisconnected();
    void InvokeStateChanged(ConnectionState state);
    void InvokeMessageReceived(std::string bytes);
    virtual void CleanUp() = 0;

    /// A send found no connection (no exception) or failed to start: logged, and the transport disconnects.
    void DisconnectForSend(std::optional<std::exception_ptr> failure);
    bool CheckNotDisposed(std::string_view kind, std::string_view name, std::string_view text) const;
    void RemoteLog(RemoteLogLevel level, std::string message, std::optional<std::string> context = std::nullopt,
                   std::map<std::string, std::string> parameters = {}, std::exception_ptr exception = nullptr,
                   bool wait = false, std::source_location caller = std::source_location::current()) const;
    /// "host:port" of the server in use, for log lines.
    std::string HostText() const;
    std::string PortText() const;

    mutable std::recursive_mutex _stateLock;
    ConnectionState _state = ConnectionState::Disconnected;
    DateTime _connectionStart;
    std::optional<AvailableServer> _connectionServer;

private:
    std::shared_ptr<Corvane::Core::ThreadDispatcherBase> _dispatcher;
    std::shared_ptr<IRemoteLogger> _remoteLogger;
    bool _isDisposed = false;
};

} // namespace Kvr::Network
