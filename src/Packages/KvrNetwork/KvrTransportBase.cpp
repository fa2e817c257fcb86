/*
 * Keeps a transport's connection state under a lock and passes state changes and received bytes to
 * subscribers through a dispatcher. `TransitionState` and `SetDisconnected` store the new state
 * before they notify, so a subscriber asking for the state does not see the old one. Failed sends
 * end in the derived class's `Disconnect`, and disposal runs its `CleanUp` once.
 */
#include "Packages/KvrNetwork/KvrTransportBase.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/KvrLogging/KvrLogger.h"
#include "Runtime/Format.h"
#include "Runtime/IClock.h"

namespace Kvr::Network {

using Corvane::Core::Preconditions;
using Kvr::Logging::KvrLogger;

KvrTransportBase::KvrTransportBase(std::shared_ptr<Corvane::Core::ThreadDispatcherBase> dispatcher,
                                   std::shared_ptr<IRemoteLogger> remoteLogger)
{
    // When the check does not hold, both fields stay null, and later notifications and remote
    // entries are skipped.
    if (Preconditions::NotNull(dispatcher, ObjectNullPreconditionDetailsText, "threadDispatcher", "TransportCommon")) {
        _dispatcher = std::move(dispatcher);
        _remoteLogger = std::move(remoteLogger);
    }
}

ConnectionState KvrTransportBase::State() const
{
    if (!CheckNotDisposed("Property", "State", ObjectIsDisposedPreconditionDetailsText))
        return ConnectionState::Disconnected;
    const std::lock_guard lock(_stateLock);
    return _state;
}

bool KvrTransportBase::TransitionState(ConnectionState expected, ConnectionState next)
{
    KvrLogger::Warn(Format("Transition State from {0} to {1}", expected, next));
    const std::lock_guard lock(_stateLock);
    // With the state at `Disconnected`, a call that expects `Connected` changes nothing and
    // returns false, so a late step cannot overwrite a newer state.
    if (_state != expected) {
        KvrLogger::Warn(Format("Attempted to transition from {0} to {1} with invalid existing state of {2}", expected,
                               next, _state));
        return false;
    }
    if (next == _state)
        return false;
    _state = next;
    // Handed to the dispatcher while the lock is still held, so changes made on different threads
    // are dispatched in the order they were stored.
    InvokeStateChanged(next);
    return true;
}

void KvrTransportBase::SetDisconnected()
{
    const std::lock_guard lock(_stateLock);
    if (_state == ConnectionState::Disconnected)
        return;
    _state = ConnectionState::Disconnected;
    InvokeStateChanged(ConnectionState::Disconnected);
}

void KvrTransportBase::InvokeStateChanged(ConnectionState state)
{
    // The state is captured by value: a delayed call reports the change it was made for, not
    // whatever state holds by then.
    if (_dispatcher)
        _dispatcher->Invoke(Weak(this, [this, state] { StateChanged.Raise(StateChangedEventArgs{state}); }));
}

void KvrTransportBase::InvokeMessageReceived(std::string bytes)
{
    if (_dispatcher)
        _dispatcher->Invoke(
            Weak(this, [this, bytes = std::move(bytes)] { MessageReceived.Raise(MessageEventArgs{bytes}); }));
}

void KvrTransportBase::Dispose()
{
    if (_isDisposed)
        return;
    // Set before the cleanup, so a nested `Dispose` returns at once and `State` already answers
    // `Disconnected`.
    _isDisposed = true;
    CleanUp();
}

void KvrTransportBase::DisconnectForSend(std::optional<std::exception_ptr> failure)
{
    // The presence of the optional decides, not the pointer inside it: empty means there was no
    // connection, filled means that starting the send failed.
    if (!failure) {
        constexpr std::string_view warning = "Attempting to send a message while disconnected.";
        KvrLogger::Warn(warning);
        RemoteLog(RemoteLogLevel::Warn, std::string(warning), std::nullopt, {}, nullptr, true);
        Disconnect(TcpSocketDisconnectedEvent(std::string(warning)));
        return;
    }
    const std::string text = Format("Failed to begin send: {0}", *failure);
    KvrLogger::Error(text);
    // The exception travels inside the text, so the entry's own exception field stays null; the
    // final `true` holds the entry back until sign-in.
    RemoteLog(RemoteLogLevel::Error, text, std::nullopt, {}, nullptr, true);
    Disconnect(TcpSocketDisconnectedEvent(*failure));
}

bool KvrTransportBase::CheckNotDisposed(std::string_view kind, std::string_view name, std::string_view text) const
{
    return static_cast<bool>(Preconditions::False(_isDisposed, text, kind, name));
}

// The default for `caller` is evaluated where the call is written, so an entry names the method
// that called `RemoteLog`; a wrapper must pass its own caller's location on.
void KvrTransportBase::RemoteLog(RemoteLogLevel level, std::string message, std::optional<std::string> context,
                                 std::map<std::string, std::string> parameters, std::exception_ptr exception, bool wait,
                                 std::source_location caller) const
{
    if (!_remoteLogger)
        return;
    _remoteLogger->Log(RemoteLogEntry{.Level = level,
                                      .Message = std::move(message),
                                      .Context = std::move(context),
                                      .Parameters = std::move(parameters),
                                      .Exception = std::move(exception),
                                      .WaitForServiceClientAuth = wait,
                                      .Caller = caller});
}

// Gives empty text while no server is set, as `PortText` does, so log lines can be built at any
// time.
std::string KvrTransportBase::HostText() const
{
    return _connectionServer ? _connectionServer->Host : std::string();
}

std::string KvrTransportBase::PortText() const
{
    return _connectionServer ? std::to_string(_connectionServer->Port) : std::string();
}

} // namespace Kvr::Network
