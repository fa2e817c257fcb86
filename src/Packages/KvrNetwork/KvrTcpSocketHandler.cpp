/*
 * Runs one connection at a time over a transport: a connect, then a loop in which each handled
 * read starts the next, beside a write queue drained one entry at a time. Each asynchronous
 * completion carries the transport it was started on and is dropped when that is no longer
 * `_socket`, so a replaced connection cannot touch the current one. Subscribers run in the middle
 * of these steps and may disconnect or reconnect, which is why the transport is compared again
 * after events that continue the loop.
 */
#include "Packages/KvrNetwork/KvrTcpSocketHandler.h"

#include "Packages/KvrNetwork/KvrTcpWrapperFactory.h"
#include "Packages/KvrNetwork/KvrTransportFactory.h"

#include "Packages/CorvaneCore/Transport/TransportReadResult.h"

#include "Packages/KvrLogging/KvrLogger.h"

#include "Runtime/Format.h"

namespace Kvr::Network {

using Kvr::Logging::KvrLogger;

// The buffer is allocated once at full size and reused by each read, so its content holds only
// until the next read starts.
KvrTcpSocketHandler::KvrTcpSocketHandler(int bufferSize, std::function<ConnectionState()> clientState) :
    _bufferSize(bufferSize), _clientState(std::move(clientState)),
    _buffer(std::make_shared<std::string>(static_cast<std::size_t>(bufferSize), '\0'))
{}

void KvrTcpSocketHandler::Connect(const std::string& host, int port, bool tls, bool ipv6)
{
    try {
        // Ends the previous connection first: `_socket` becomes null and waiting writes are
        // dropped, so nothing queued for the old server reaches the new one.
        Disconnect();
        const auto transportFactory = New<KvrTransportFactory>(New<KvrTcpWrapperFactory>(tls, ipv6));
        _socket = transportFactory->CreateTransport();
        KvrLogger::Info(Format("[TcpSocketHandler]::Connect {0}:{1}", host, port));
        const Transport socket = _socket;
        // The socket owns its pending tasks, so their continuations hold it weakly; a socket that is gone is no
        // longer this handler's.
        socket->Connect(host, port)
            .Callback(Weak(this,
                           [this, weak = std::weak_ptr(socket)](const Task<Corvane::Core::Result<>>& done) {
                               if (const auto socket = weak.lock())
                                   OnConnectResult(socket, done);
                           }))
            .Forget();
    } catch (...) {
        KvrLogger::Error(Format("[TcpSocketHandler]::Connect Failed to connect {0}", std::current_exception()));
        Disconnect();
    }
}

void KvrTcpSocketHandler::OnConnectResult(const Transport& socket, const Task<Corvane::Core::Result<>>& done)
{
    if (socket != _socket)
        return;
    // A task that did not succeed has no result to read, so it becomes an error result carrying
    // the task's error, and one path below handles both kinds of failure.
    const Corvane::Core::Result<> result =
        done.IsSucceeded() ? done.Result()
                           : Corvane::Core::Result<>::Error(Corvane::Core::ErrorCode(), "Connect did not complete",
                                                            nullptr, done.Error());
    if (result.IsSuccessful()) {
        OnConnected.Raise(TcpSocketConnectedEvent{});
        // A subscriber may have disconnected or reconnected during the event; reading starts only
        // if this transport is still the held one.
        if (socket == _socket)
            BeginReceive();
        return;
    }
    const auto& error = result.ErrorInfo();
    RaiseDisconnected(error->Exception() ? TcpSocketDisconnectedEvent(error->Exception())
                                         : TcpSocketDisconnectedEvent(error->Message()));
}

void KvrTcpSocketHandler::BeginReceive()
{
    if (!_buffer) {
        KvrLogger::Error("[TcpSocketHandler]::BeginReceive failed because _buffer is null.");
        RaiseDisconnected(TcpSocketDisconnectedEvent("Buffer is null"));
        Disconnect();
        return;
    }
    if (!_socket)
        return;
    const Transport socket = _socket;
    try {
        socket->Read(_buffer, 0, static_cast<std::size_t>(_bufferSize))
            .Callback(Weak(this,
                           [this, weak = std::weak_ptr(socket)](const Task<Corvane::Core::TransportReadResult>& done) {
                               if (const auto socket = weak.lock())
                                   ReceiveCallback(socket, done);
                           }))
            .Forget();
    } catch (...) {
        RaiseDisconnected(TcpSocketDisconnectedEvent(std::current_exception()));
        Disconnect();
    }
}

void KvrTcpSocketHandler::ReceiveCallback(const Transport& socket, const Task<Corvane::Core::TransportReadResult>& done)
{
    // A failed read also leaves the socket unconnected; it is reported below, not taken for a quiet end.
    if (socket != _socket || socket->IsDisposed())
        return;
    try {
        // Faulted, cancelled and unsuccessful reads all count as 0 bytes, like a stream that has
        // ended, so the single branch below closes the connection for each of them.
        const int bytesRead = done.IsSucceeded() && done.Result().IsSuccessful() ? done.Result().BytesRead() : 0;
        if (bytesRead < 1) {
            KvrLogger::Error("[TcpSocketHandler]::ReceiveCallback bytes received < 1. Disconnecting");
            RaiseDisconnected(TcpSocketDisconnectedEvent("Bytes received < 1"));
            Disconnect();
            return;
        }
        // The client is asked after every read. If it is no longer connected, the bytes are
        // dropped and no further read starts; the loop ends without an event, and only a new
        // connect begins it again.
        if (!_clientState || _clientState() != ConnectionState::Connected)
            return;
        // After a read of 5 bytes only the first 5 characters are fresh, and the rest is left from
        // before. `substr` copies them out, so the message stays intact when the next read
        // overwrites the buffer.
        OnMessage.Raise(TcpSocketMessageEvent{_buffer->substr(0, static_cast<std::size_t>(bytesRead))});
        // A listener may have ended this connection, or begun another.
        if (socket == _socket)
            BeginReceive();
    } catch (...) {
        KvrLogger::Error(
            Format("[TcpSocketHandler]::ReceiveCallback Failed to receive data {0}", std::current_exception()));
        // By the time something throws, a listener may already have replaced the transport; the
        // newer connection is then left alone.
        if (socket == _socket) {
            RaiseDisconnected(TcpSocketDisconnectedEvent(std::current_exception()));
            Disconnect();
        }
    }
}

void KvrTcpSocketHandler::Send(std::string bytes)
{
    _writes.push_back(std::move(bytes));
    // While a write is in flight the bytes only wait. For A then B, A is written at once and B
    // leaves when the completion of A calls `WriteNext`.
    if (!_writing)
        WriteNext();
}

void KvrTcpSocketHandler::WriteNext()
{
    if (!_socket || _writes.empty()) {
        _writing = false;
        return;
    }
    // Set before the write starts, so that a `Send` made meanwhile queues its bytes instead of
    // starting an overlapping write.
    _writing = true;
    const Transport socket = _socket;
    std::string bytes = std::move(_writes.front());
    _writes.pop_front();
    socket->Write(bytes)
        .Callback(Weak(this,
                       [this, weak = std::weak_ptr(socket)](const Task<Corvane::Core::Result<>>& done) {
                           if (const auto socket = weak.lock())
                               OnSendResult(socket, done);
                       }))
        .Forget();
}

void KvrTcpSocketHandler::OnSendResult(const Transport& socket, const Task<Corvane::Core::Result<>>& done)
{
    // This must come before `_writing` is cleared: after a reconnect the flag belongs to the new
    // transport's queue, and a late completion would let two writes overlap.
    if (socket != _socket)
        return;
    _writing = false;
    try {
        // A cancelled write raises no event and keeps the connection; entries still queued wait
        // until the next `Send` restarts the queue.
        if (done.IsCanceled()) {
            KvrLogger::Info("[TcpSocketHandler]::OnSendResult Write canceled.");
            return;
        }
        if (done.IsFaulted()) {
            KvrLogger::Error(Format(
                "[TcpSocketHandler]::OnSendResult Write Failed due to exception. Disconnecting. {0}", done.Error()));
            RaiseDisconnected(TcpSocketDisconnectedEvent(done.Error()));
            Disconnect();
            return;
        }
        const Corvane::Core::Result<>& result = done.Result();
        if (!result.IsSuccessful()) {
            KvrLogger::Error("[TcpSocketHandler]::OnSendResult Write Failed. Disconnecting: " +
                             result.ErrorInfo()->Message());
            RaiseDisconnected(TcpSocketDisconnectedEvent("Write failed"));
            Disconnect();
            return;
        }
    } catch (const std::exception& e) {
        KvrLogger::Error(Format("[TcpSocketHandler]::OnSendResult Failed to send data. Disconnecting: {0} {1}",
                                e.what(), std::current_exception()));
        RaiseDisconnected(TcpSocketDisconnectedEvent(std::current_exception()));
        Disconnect();
        return;
    }
    WriteNext();
}

void KvrTcpSocketHandler::Disconnect()
{
    _writes.clear();
    _writing = false;
    if (!_socket)
        return;
    // Clearing `_socket` before the disposal makes completions that it triggers fail the transport
    // comparison, and lets a nested `Disconnect` return early.
    const Transport socket = std::exchange(_socket, nullptr);
    try {
        socket->Dispose();
    } catch (...) {
        // The exception ends here because the destructor also calls `Disconnect`, and one escaping
        // from there would terminate the program.
        KvrLogger::Error(
            Format("[TcpSocketHandler]::Disconnect Error cleanup the socket {0}", std::current_exception()));
    }
}

void KvrTcpSocketHandler::RaiseDisconnected(TcpSocketDisconnectedEvent event)
{
    OnDisconnected.Raise(event);
}

} // namespace Kvr::Network
