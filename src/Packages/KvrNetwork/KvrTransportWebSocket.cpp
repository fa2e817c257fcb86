/*
 * Runs the transport's state machine over a WebSocket made anew for each connect. Connect moves
 * the state to Connecting and opens the socket, and OnOpen completes the move to Connected. A
 * graceful Disconnect only asks the socket to close and leaves the state at Disconnecting until
 * OnClose calls CleanUp; errors and forced disconnects call CleanUp directly. CleanUp detaches the
 * socket and resets the state, and like Disconnect it holds _stateLock.
 */
#include "Packages/KvrNetwork/KvrTransportWebSocket.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

#include "Packages/KvrLogging/KvrLogger.h"

#include "Runtime/Format.h"
#include "Runtime/IClock.h"

namespace Kvr::Network {

using Corvane::Core::Preconditions;
using Corvane::Core::ReadyState;
using Kvr::Logging::KvrLogger;

KvrTransportWebSocket::KvrTransportWebSocket(std::shared_ptr<Corvane::Core::WebSocketFactoryBase> webSocketFactory,
                                             std::shared_ptr<Corvane::Core::ThreadDispatcherBase> dispatcher,
                                             WebSocketMode mode, std::shared_ptr<IRemoteLogger> remoteLogger) :
    KvrTransportBase(dispatcher, std::move(remoteLogger)), _mode(mode)
{
    // A null factory leaves the member empty, and Connect then returns false without touching the
    // state.
    if (Preconditions::NotNull(webSocketFactory, ObjectNullPreconditionDetailsText, "webSocketFactory",
                               "TransportWebSocket"))
        _webSocketFactory = std::move(webSocketFactory);
}

bool KvrTransportWebSocket::Connect(std::optional<AvailableServer> server)
{
    // The factory and the server are checked before the transition, so a refused call does not
    // leave the state at Connecting.
    if (!CheckNotDisposed("Method", "Connect", ObjectIsDisposedPreconditionDetailsText) || !_webSocketFactory ||
        !Preconditions::NotNullStruct(server, ObjectNullPreconditionDetailsText, "Method", "Connect") ||
        !TransitionState(ConnectionState::Disconnected, ConnectionState::Connecting))
        return false;
    _connectionServer = std::move(server);
    _connectionStart = Clock::Current().UtcNow();
    KvrLogger::Debug("Connecting to " + _connectionServer->Host);
    return SocketConnect();
}

bool KvrTransportWebSocket::SocketConnect()
{
    try {
        _socket = _webSocketFactory->New();
        // The handlers are attached before Connect, so an event raised during that call is not
        // missed.
        _socket->OnOpen.AddForEventLifetime(this, &KvrTransportWebSocket::OnOpen);
        _socket->OnMessage.AddForEventLifetime(this, &KvrTransportWebSocket::OnMessage);
        _socket->OnClose.AddForEventLifetime(this, &KvrTransportWebSocket::OnClose);
        _socket->OnError.AddForEventLifetime(this, &KvrTransportWebSocket::OnError);
        const AvailableServer& server = *_connectionServer;
        RemoteLog(
            RemoteLogLevel::Info, "Socket Connect Start", "socket",
            {{"host", "wss://" + server.Host}, {"port", std::to_string(server.Port)}, {"tls", ToText(server.Tls)}});
        // The address uses wss whatever server.Tls says; the flag is only written to the remote
        // log. Returning true means the call did not throw, and OnOpen decides the rest.
        _socket->Connect(Format("wss://{0}:{1}", server.Host, server.Port), {});
        return true;
    } catch (...) {
        KvrLogger::Error(Format("Failed to connect: {0}", std::current_exception()));
        Disconnect(TcpSocketDisconnectedEvent(std::current_exception()));
        return false;
    }
}

void KvrTransportWebSocket::OnOpen(Socket&, const Corvane::Core::WebSocketOpenEvent&)
{
    try {
        KvrLogger::Debug("OnOpenHandler");
        // IsOpen looks at the _socket member, not at the socket passed in. If a disconnect has
        // already cleared the member, this is false and CleanUp finds no socket to close.
        if (!IsOpen()) {
            KvrLogger::Info(Format("Connection to {0} failed, current state: {1}", HostText(), SocketStateText()));
            CleanUp();
            return;
        }
        // Fails when the state is no longer Connecting; the open socket is then closed instead of
        // being used.
        if (TransitionState(ConnectionState::Connecting, ConnectionState::Connected)) {
            KvrLogger::Debug(Format("Connected to {0} in {1}ms", HostText(),
                                    (Clock::Current().UtcNow() - _connectionStart).TotalMilliseconds()));
        } else {
            KvrLogger::Debug("Aborting connection due to invalid state transition");
            CleanUp();
        }
    } catch (...) {
        KvrLogger::Error(Format("OnOpenHandler exception: {0}", std::current_exception()));
        Disconnect(TcpSocketDisconnectedEvent(std::current_exception()));
    }
}

void KvrTransportWebSocket::OnMessage(Socket&, const Corvane::Core::WebSocketMessageEvent& event)
{
    try {
        KvrLogger::Debug("OnMessageHandler");
        if (!IsOpen()) {
            KvrLogger::Debug(Format("client disconnected while reading data, current state: {0}", SocketStateText()));
            return;
        }
        // Data that arrives before the move to Connected or after a disconnect has begun is
        // dropped.
        if (State() != ConnectionState::Connected)
            return;
        // Text and binary messages both become a plain byte string. _mode plays no part here; it
        // only chooses the form in which Send writes.
        InvokeMessageReceived(event.Data.Match(
            [](const std::string& text) { return text; },
            [](const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }));
    } catch (...) {
        KvrLogger::Error(Format("Failed to receive data {0}", std::current_exception()));
        Disconnect(TcpSocketDisconnectedEvent(std::current_exception()));
    }
}

void KvrTransportWebSocket::OnClose(Socket&, const Corvane::Core::WebSocketCloseEvent&)
{
    // Logged before CleanUp, which clears _socket and would turn the socket state into "n/a".
    KvrLogger::Info(Format("OnCloseHandler, transition state: {0}, socket state: {1} ", State(), SocketStateText()));
    // This is the second half of a graceful disconnect, and also the path for a close that was not
    // asked for here.
    CleanUp();
}

void KvrTransportWebSocket::OnError(Socket&, const Corvane::Core::WebSocketErrorEvent&)
{
    KvrLogger::Info(Format("OnErrorHandler, transition state: {0}, socket state: {1} ", State(), SocketStateText()));
    // Unlike the TCP transport there is no second attempt: an error ends the connection in
    // whatever state it was.
    CleanUp();
}

// The event is unnamed because the cause is not used; callers that have an exception log it
// themselves before calling.
void KvrTransportWebSocket::Disconnect(const TcpSocketDisconnectedEvent&)
{
    if (IsDisposed())
        return;
    // CleanUp locks _stateLock again on the same thread, so the mutex has to be recursive.
    const std::lock_guard lock(_stateLock);
    const std::string where = Format("{0}:{1}", HostText(), PortText());
    if (_state == ConnectionState::Connected && IsOpen()) {
        KvrLogger::Debug("Gracefully disconnecting from " + where);
        // The state moves first, so a close event raised from within SocketClose already finds
        // Disconnecting. The socket and its handlers stay in place, because OnClose has to finish
        // the job.
        if (TransitionState(ConnectionState::Connected, ConnectionState::Disconnecting))
            SocketClose();
        else
            CleanUp();
    } else if (_state == ConnectionState::Disconnected) {
        KvrLogger::Info("Attempted to disconnect while already disconnected");
    } else {
        // Reached for Connecting, for Connected with a socket that is not open, and for a second
        // Disconnect while the first still waits in Disconnecting. The last case ends the wait at
        // once.
        KvrLogger::Warn(Format("Forcibly disconnecting from {0} in state {1}", where, _state));
        CleanUp();
    }
}

void KvrTransportWebSocket::Send(std::string bytes)
{
    if (IsDisposed())
        return;
    try {
        if (_socket && State() == ConnectionState::Connected && IsOpen()) {
            // The mode selects the overload: String passes the string itself, Byte copies it into
            // a byte vector.
            if (_mode == WebSocketMode::String)
                _socket->Send(bytes);
            else
                _socket->Send(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
            return;
        }
        // The bytes are not kept for a later connection; only the disconnect follows.
        DisconnectForSend(std::nullopt);
    } catch (...) {
        DisconnectForSend(std::current_exception());
    }
}

// Only requests the close. SocketDisconnect, by contrast, also drops the handlers and the pointer.
void KvrTransportWebSocket::SocketClose()
{
    if (_socket)
        _socket->Close(NormalClosure, {});
}

void KvrTransportWebSocket::SocketDisconnect()
{
    if (!_socket)
        return;
    // The member is emptied first, so if Close raises OnClose at once, the nested CleanUp finds no
    // socket and does not close it again. The local pointer keeps the object alive until the
    // handlers are removed.
    const std::shared_ptr<Socket> socket = std::exchange(_socket, nullptr);
    try {
        // A socket in another ready state gets no Close call; it is only unsubscribed and
        // released.
        if (socket->GetReadyState() == ReadyState::Open)
            socket->Close(NormalClosure, {});
        socket->OnOpen.RemoveAll(this);
        socket->OnMessage.RemoveAll(this);
        socket->OnClose.RemoveAll(this);
        socket->OnError.RemoveAll(this);
    } catch (...) {
        // The exception stops here so that CleanUp still goes on to SetDisconnected.
        KvrLogger::Error(Format("Error cleanup the socket {0}", std::current_exception()));
    }
}

void KvrTransportWebSocket::CleanUp()
{
    const std::lock_guard lock(_stateLock);
    SocketDisconnect();
    SetDisconnected();
}

// Gives "n/a" when there is no socket, as before the first connect or after CleanUp.
std::string KvrTransportWebSocket::SocketStateText() const
{
    return _socket ? std::string(EnumName(_socket->GetReadyState())) : "n/a";
}

} // namespace Kvr::Network
