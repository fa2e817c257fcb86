/*
 * Runs a connection over a socket handler and keeps the connection state in step with it. Connect
 * moves the state to Connecting and starts the socket; the handler then answers with OnConnected,
 * which completes the move to Connected, or OnDisconnected, which either retries over IPv6 or ends
 * the attempt. Failures in connecting and sending lead to a disconnect, and CleanUp closes the
 * socket and resets the state. Disconnect and CleanUp work under _stateLock.
 */
#include "Packages/KvrNetwork/KvrTransportTcp.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/KvrLogging/KvrLogger.h"
#include "Platform/Net/ITcpClient.h"
#include "Runtime/Format.h"
#include "Runtime/IClock.h"

namespace Kvr::Network {

using Corvane::Core::Preconditions;
using Kvr::Logging::KvrLogger;

namespace {

std::optional<Platform::SocketError> SocketErrorOf(const std::exception_ptr& error)
{
    // Rethrowing a null exception_ptr is undefined, so an event without a cause is answered before
    // the try.
    if (!error)
        return std::nullopt;
    try {
        // An exception_ptr cannot be inspected directly; rethrowing it lets the catch clauses sort
        // it by type. Only a SocketException carries a code, and every other type gives nullopt.
        std::rethrow_exception(error);
    } catch (const Platform::SocketException& e) {
        return e.Code;
    } catch (...) {
        return std::nullopt;
    }
}

// Picks the errors that justify the one retry over IPv6. NetworkUnreachable gives true;
// ConnectionRefused gives false, so OnDisconnected goes straight to Disconnect.
bool CallsForIpv6(Platform::SocketError code)
{
    using enum Platform::SocketError;
    return code == AddressFamilyNotSupported || code == AccessDenied || code == NetworkUnreachable;
}

std::string SocketErrorName(Platform::SocketError code)
{
    using enum Platform::SocketError;
    // There is no default label, so compilers can warn when an enumerator is added without a name.
    // Unknown and values outside the list fall through to the general text below.
    switch (code) {
    case OperationAborted: return "OperationAborted";
    case AccessDenied: return "AccessDenied";
    case AddressFamilyNotSupported: return "AddressFamilyNotSupported";
    case NetworkUnreachable: return "NetworkUnreachable";
    case ConnectionReset: return "ConnectionReset";
    case NotConnected: return "NotConnected";
    case TimedOut: return "TimedOut";
    case ConnectionRefused: return "ConnectionRefused";
    case HostNotFound: return "HostNotFound";
    case Unknown: break;
    }
    return "SocketError";
}

} // namespace

KvrTransportTcp::KvrTransportTcp(std::shared_ptr<KvrTcpSocketHandler> socketHandler,
                                 std::shared_ptr<Corvane::Core::ThreadDispatcherBase> dispatcher,
                                 std::shared_ptr<IRemoteLogger> remoteLogger) :
    KvrTransportBase(std::move(dispatcher), std::move(remoteLogger)), _socketHandler(std::move(socketHandler))
{
    // The handler is used at once and without a check, so it must not be null.
    _socketHandler->OnConnected.AddForEventLifetime(this, &KvrTransportTcp::OnConnected);
    _socketHandler->OnDisconnected.AddForEventLifetime(this, &KvrTransportTcp::OnDisconnected);
    _socketHandler->OnMessage.AddForEventLifetime(this, &KvrTransportTcp::OnMessage);
}

bool KvrTransportTcp::Connect(std::optional<AvailableServer> server)
{
    // The state transition stands last because it has an effect: a disposed transport or a missing
    // server is refused before the state can move to Connecting.
    if (!CheckNotDisposed("Method", "Connect", ObjectIsDisposedPreconditionDetailsText) ||
        !Preconditions::NotNullStruct(server, ObjectNullPreconditionDetailsText, "Method", "Connect") ||
        !TransitionState(ConnectionState::Disconnected, ConnectionState::Connecting))
        return false;
    // SocketConnect dereferences _connectionServer, so it must be filled first. The IPv6 retry
    // uses the same stored server.
    _connectionServer = std::move(server);
    _connectionStart = Clock::Current().UtcNow();
    return SocketConnect();
}

// True means only that the handler's Connect returned without throwing; whether the connection
// stands is decided in OnConnected.
bool KvrTransportTcp::SocketConnect()
{
    const AvailableServer& server = *_connectionServer;
    try {
        RemoteLog(RemoteLogLevel::Info, "Socket Connect Start", "socket",
                  {{"host", server.Host},
                   {"port", std::to_string(server.Port)},
                   {"tls", ToText(server.Tls)},
                   {"ipv6", ToText(_changedToIpv6)}});
        _socketHandler->Connect(server.Host, server.Port, server.Tls, _changedToIpv6);
        return true;
    } catch (...) {
        KvrLogger::Error(Format("Failed to connect: {0}", std::current_exception()));
        // The state is normally still Connecting here, so Disconnect takes its forced branch and
        // CleanUp resets it. Without this, a later Connect would be refused for not starting from
        // Disconnected.
        Disconnect(TcpSocketDisconnectedEvent(std::current_exception()));
        return false;
    }
}

void KvrTransportTcp::OnConnected(const TcpSocketConnectedEvent&)
{
    try {
        if (!_socketHandler->HasSocket()) {
            // With no socket there is nothing to close, so only the state is put back.
            TransitionState(ConnectionState::Connecting, ConnectionState::Disconnected);
            return;
        }
        if (!_socketHandler->IsConnected()) {
            const std::string text = Format("Connection to {0}:{1} failed", HostText(), PortText());
            KvrLogger::Info(text);
            RemoteLog(RemoteLogLevel::Info, text, std::nullopt, {}, nullptr, true);
            CleanUp();
            return;
        }
        // The transition fails if the state has left Connecting in the meantime, for example
        // through a Disconnect during the attempt. The new socket is then closed rather than kept
        // without a matching state.
        if (TransitionState(ConnectionState::Connecting, ConnectionState::Connected)) {
            // The IPv6 retry does not reset _connectionStart, so after a switch this time includes
            // the failed first attempt.
            const double milliseconds = (Clock::Current().UtcNow() - _connectionStart).TotalMilliseconds();
            KvrLogger::Debug(Format("Connected to {0}:{1} in {2}ms", HostText(), PortText(), milliseconds));
        } else {
            KvrLogger::Debug("Aborting connection due to invalid state transition");
            CleanUp();
        }
    } catch (...) {
        KvrLogger::Error(Format("OnBeginConnect exception: {0}", std::current_exception()));
        Disconnect(TcpSocketDisconnectedEvent(std::current_exception()));
    }
}

void KvrTransportTcp::OnDisconnected(const TcpSocketDisconnectedEvent& event)
{
    const std::optional<Platform::SocketError> code = SocketErrorOf(event.Exp);
    KvrLogger::Info(Format("[TransportTcp]::OnDisconnected ErrorCode: {0} Exception: {1}",
                           code ? std::to_string(static_cast<int>(*code)) : std::string(), event.Message()));
    if (!code) {
        RemoteLog(RemoteLogLevel::Error, "OnDisconnected", "socket", {}, event.Exp);
    } else {
        RemoteLog(RemoteLogLevel::Error, "OnDisconnected", "socket", {{"socket_error_code", SocketErrorName(*code)}},
                  event.Exp);
        if (CallsForIpv6(*code) && !_changedToIpv6) {
            // Set before SocketConnect, which passes the flag to the handler, and never cleared
            // here, which limits the switch to one. A first AccessDenied retries over IPv6; a
            // second one skips this block and reaches Disconnect.
            _changedToIpv6 = true;
            RemoteLog(RemoteLogLevel::Info, "Switched to ipv6", "socket");
            // Calls SocketConnect and not Connect, since Connect demands the Disconnected state.
            // The result can be ignored because a failed start does its own Disconnect.
            SocketConnect();
            return;
        }
    }
    Disconnect(event);
}

void KvrTransportTcp::OnMessage(const TcpSocketMessageEvent& event)
{
    InvokeMessageReceived(event.Data);
}

void KvrTransportTcp::Disconnect(const TcpSocketDisconnectedEvent& event)
{
    if (IsDisposed())
        return;
    // CleanUp takes the same lock again on this thread, so _stateLock has to be a recursive mutex.
    const std::lock_guard lock(_stateLock);
    const std::string text = Format("{0}:{1}", HostText(), PortText());
    // Both closing branches end in the same CleanUp and differ only in what they log. Connecting,
    // Disconnecting, and Connected with a dead socket all count as forced.
    if (_state == ConnectionState::Connected && _socketHandler->IsConnected()) {
        if (event.Exp)
            RemoteLog(RemoteLogLevel::Error, "Gracefully disconnecting from " + text, "socket", {}, event.Exp, true);
        KvrLogger::Debug("Gracefully disconnecting from " + text);
        CleanUp();
    } else if (_state == ConnectionState::Disconnected) {
        KvrLogger::Info("Attempted to disconnect while already disconnected");
        RemoteLog(RemoteLogLevel::Info, "Attempted to disconnect while already disconnected", std::nullopt, {}, nullptr,
                  true);
    } else {
        RemoteLog(RemoteLogLevel::Warn, "Forcibly disconnecting from " + text, "socket", {}, event.Exp, true);
        KvrLogger::Warn("Forcibly disconnecting from " + text);
        CleanUp();
    }
}

void KvrTransportTcp::Send(std::string bytes)
{
    if (!CheckNotDisposed("Method", "Send", ObjectIsDisposedPreconditionDetailsText))
        return;
    try {
        // Both are asked because the state can still say Connected after the socket has dropped.
        // In that case the bytes are discarded and the connection is ended.
        if (State() == ConnectionState::Connected && _socketHandler->IsConnected()) {
            _socketHandler->Send(std::move(bytes));
            return;
        }
        DisconnectForSend(std::nullopt);
    } catch (...) {
        DisconnectForSend(std::current_exception());
    }
}

void KvrTransportTcp::Dispose()
{
    KvrTransportBase::Dispose();
    // The handler goes last, since CleanUp calls into it and the base must still be able to use
    // it.
    _socketHandler->Dispose();
}

void KvrTransportTcp::CleanUp()
{
    const std::lock_guard lock(_stateLock);
    // The socket is let go before the state becomes Disconnected, the state from which a new
    // Connect is accepted.
    SocketDisconnect();
    SetDisconnected();
}

} // namespace Kvr::Network
