/*
 * Turns the tasks of a TCP wrapper into results, so that a thrown exception, a faulted task and a
 * cancelled one all reach the caller as a failure with a message and an exception. Each operation
 * checks the disposed flag twice: before it touches the client, and again in the continuation,
 * since disposal may come while the socket is busy. The second check answers differently by
 * operation: connect fails, read gives zero bytes and write succeeds.
 */
#include "Packages/CorvaneCore/Transport/TcpTransport.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Transport/TcpWrapperFactory.h"
#include "Packages/CorvaneCore/Transport/TcpWrapperFactoryBase.h"
#include "Packages/CorvaneCore/Transport/TransportReadResult.h"

namespace Corvane::Core {

namespace {

constexpr std::string_view Disposed = "TcpTransport is disposed";

Result<> Failure(std::string message, std::exception_ptr exception = nullptr)
{
    return Result<>::Error(ErrorCode(), std::move(message), nullptr, std::move(exception));
}

TransportReadResult ReadFailure(std::string message, std::exception_ptr exception = nullptr)
{
    return TransportReadResult(
        std::make_shared<const ErrorInfo<>>(ErrorCode(), std::move(message), nullptr, std::move(exception)));
}

} // namespace

TcpTransport::TcpTransport(std::shared_ptr<TcpWrapperFactoryBase> tcpWrapperFactory)
{
    // With no factory given, the transport falls back to plain TCP.
    if (!tcpWrapperFactory)
        tcpWrapperFactory = New<TcpWrapperFactory>();
    _client = tcpWrapperFactory->CreateNewTcpClient();
}

bool TcpTransport::Connected() const
{
    return Preconditions::False(_disposed, "disposed") && _client && _client->Connected();
}

Task<Result<>> TcpTransport::Connect(std::string host, int port)
{
    if (_disposed)
        return Task<Result<>>::FromResult(Failure(std::string(Disposed)));
    Task<> connecting;
    // The wrapper may throw before it hands back a task, which the continuation below would never
    // see.
    try {
        connecting = _client->Connect(host, port);
    } catch (...) {
        return Task<Result<>>::FromResult(Failure(
            Format("Exception occurred attempting to connect to {0}:{1}", host, port), std::current_exception()));
    }
    // The socket holds the pending task and the transport holds the socket, so the continuations hold the transport
    // only weakly: otherwise a read that never ends would keep both alive for ever.
    return connecting.Callback([weak = std::weak_ptr(Self(this)), host, port](const Task<>& done) {
        // Disposed or gone during the attempt: whatever the socket did, there is no connection to report.
        const auto self = weak.lock();
        if (!self || self->_disposed)
            return Failure(std::string(Disposed));
        // A cancelled task carries no exception of its own, so one is made for it.
        if (!done.IsSucceeded())
            return Failure(Format("Error connecting to {0}:{1}", host, port),
                           done.IsFaulted() ? done.Error() : std::make_exception_ptr(CanceledException()));
        return Result<>::Success();
    });
}

Task<TransportReadResult> TcpTransport::Read(std::shared_ptr<std::string> readBuffer, std::size_t offset,
                                             std::size_t size)
{
    if (_disposed)
        return Task<TransportReadResult>::FromResult(ReadFailure(std::string(Disposed)));
    Task<std::string> reading;
    try {
        reading = _client->Read(size);
    } catch (...) {
        return Task<TransportReadResult>::FromResult(
            ReadFailure("Exception occured attempting to read.", std::current_exception()));
    }
    return reading.Callback(
        [weak = std::weak_ptr(Self(this)), readBuffer, offset, size](const Task<std::string>& done) {
            const auto self = weak.lock();
            // Disposal during a read looks to the caller like the peer closing the stream: zero
            // bytes and no error.
            if (!self || self->_disposed)
                return TransportReadResult(0);
            if (!done.IsSucceeded())
                return ReadFailure(Format("Error reading {0} bytes from the input stream.", size),
                                   done.IsFaulted() ? done.Error() : std::make_exception_ptr(CanceledException()));
            const std::string& bytes = done.Result();
            // Without a buffer the bytes are dropped, but their count is still reported.
            if (readBuffer) {
                // Grows the buffer but never shrinks it. With 4 bytes held, an offset of 6 and 3
                // bytes read, it becomes 9 long, and bytes 4 and 5 are zero. In a longer buffer,
                // what lies outside the range written stays as it was.
                if (readBuffer->size() < offset + bytes.size())
                    readBuffer->resize(offset + bytes.size());
                readBuffer->replace(offset, bytes.size(), bytes);
            }
            return TransportReadResult(static_cast<int>(bytes.size()));
        });
}

Task<Result<>> TcpTransport::Write(std::string_view bytes, std::size_t offset, std::size_t size)
{
    if (_disposed)
        return Task<Result<>>::FromResult(Failure(std::string(Disposed)));
    Task<> writing;
    try {
        // The range is cut to the bytes there are: of 10 bytes, offset 8 with size 5 sends 2.
        // Without the `min`, an offset past the end would make `substr` throw. The copy lets the
        // caller's view end once this call returns.
        writing = _client->Write(std::string(bytes.substr(std::min(offset, bytes.size()), size)));
    } catch (...) {
        return Task<Result<>>::FromResult(Failure("Exception occured attempting to write.", std::current_exception()));
    }
    return writing.Callback([weak = std::weak_ptr(Self(this))](const Task<>& done) {
        const auto self = weak.lock();
        if (!self || self->_disposed || done.IsSucceeded())
            return Result<>::Success();
        return Failure("Error writing bytes to the input stream.",
                       done.IsFaulted() ? done.Error() : std::make_exception_ptr(CanceledException()));
    });
}

void TcpTransport::Dispose()
{
    // The exchange lets only the first call close the client. The flag goes up before the close,
    // so operations that the close ends find the transport disposed and don't report a socket
    // error.
    if (_disposed.exchange(true))
        return;
    if (_client)
        _client->Close();
}

} // namespace Corvane::Core
