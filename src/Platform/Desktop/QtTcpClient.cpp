/*
 * Implements a TCP client, with or without TLS, over `QSslSocket`, with tasks for connecting,
 * reading and writing. Signal handlers record what happened in `_state` and `_failure` and then
 * call `SettleLater`, which posts the work of completing tasks to the main loop. There
 * `SettleConnect` and `SettleRead` decide from the recorded state alone. A client connects once
 * and has at most one read pending.
 */
#include "Platform/Desktop/QtTcpClient.h"

#include "Runtime/MainLoop.h"

#include <QNetworkProxy>
#include <QSslSocket>

#include <optional>

namespace Platform {

namespace {

// Caps a single read as well as Qt's buffer. When the buffer is full Qt stops reading from the
// network, so a fast sender is slowed down instead of filling memory.
constexpr qint64 ReadBufferSize = 1 << 20;

SocketError ToSocketError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return SocketError::ConnectionRefused;
    case QAbstractSocket::RemoteHostClosedError: return SocketError::ConnectionReset;
    case QAbstractSocket::HostNotFoundError: return SocketError::HostNotFound;
    case QAbstractSocket::SocketAccessError: return SocketError::AccessDenied;
    case QAbstractSocket::SocketTimeoutError: return SocketError::TimedOut;
    case QAbstractSocket::NetworkError: return SocketError::NetworkUnreachable;
    case QAbstractSocket::UnsupportedSocketOperationError: return SocketError::AddressFamilyNotSupported;
    default: return SocketError::Unknown;
    }
}

// Any other family leaves the choice between IPv4 and IPv6 to Qt.
QAbstractSocket::NetworkLayerProtocol ToProtocol(AddressFamily family)
{
    switch (family) {
    case AddressFamily::IPv4: return QAbstractSocket::IPv4Protocol;
    case AddressFamily::IPv6: return QAbstractSocket::IPv6Protocol;
    default: return QAbstractSocket::AnyIPProtocol;
    }
}

std::exception_ptr SocketFailure(SocketError code, std::string message)
{
    return std::make_exception_ptr(SocketException(code, std::move(message)));
}

/// The socket's signals only take notes. Tasks complete later, from the main loop, so that a continuation is free to
/// close or release the client.
class QtTcpClient : public ITcpClient
{
public:
    QtTcpClient(TcpOptions options, const QSslConfiguration& tls) : _options(options)
    {
        // Without this the socket would follow the application's proxy settings.
        _socket.setProxy(QNetworkProxy::NoProxy);
        _socket.setSslConfiguration(tls);
        _socket.setReadBufferSize(ReadBufferSize);
        const auto onReady = [this] { NoteReady(); };
        // With TLS, `connected` fires before the handshake, so only `encrypted` means that the
        // connection is ready.
        if (options.Tls) {
            QObject::connect(&_socket, &QSslSocket::encrypted, onReady);
        } else {
            QObject::connect(&_socket, &QSslSocket::connected, onReady);
        }
        QObject::connect(&_socket, &QSslSocket::readyRead, [this] { SettleLater(); });
        QObject::connect(&_socket, &QSslSocket::errorOccurred, [this](auto error) { NoteError(error); });
    }

    // `_socket` is destroyed after the members declared below it. A signal sent during its
    // destruction would otherwise reach handlers that use members already gone.
    ~QtTcpClient() override { QObject::disconnect(&_socket, nullptr, nullptr, nullptr); }

    Task<> Connect(std::string host, int port) override
    {
        if (_state != State::New) {
            throw InvalidOperationException("A TCP client connects only once.");
        }
        // Checked before the state changes, so after a bad port the client can still connect.
        if (port < 0 || port > std::numeric_limits<quint16>::max()) {
            throw ArgumentException("The port is out of range.");
        }
        // Set before the socket starts, because `NoteError` records a failure only while
        // connecting or open.
        _state = State::Connecting;
        const auto name = QString::fromStdString(host);
        const auto protocol = ToProtocol(_options.Family);
        if (_options.Tls) {
            _socket.connectToHostEncrypted(name, static_cast<quint16>(port), QIODevice::ReadWrite, protocol);
        } else {
            _socket.connectToHost(name, static_cast<quint16>(port), QIODevice::ReadWrite, protocol);
        }
        return _connect.GetTask();
    }

    // Completes with at most `maxSize` bytes, capped at 1 MiB, and possibly fewer. An empty result
    // marks the end of the stream; a failed connection makes the task throw once the buffer is
    // drained.
    Task<std::string> Read(std::size_t maxSize) override
    {
        if (_read) {
            throw InvalidOperationException("A read is already under way.");
        }
        _readSize = static_cast<qint64>(std::min<std::size_t>(maxSize, ReadBufferSize));
        auto task = _read.emplace().GetTask();
        // With nothing buffered on an open socket the next `readyRead` settles the read: asking for a frame now
        // would cost one after every message, to find nothing.
        if (HasSomethingToSettle())
            SettleLater();
        return task;
    }

    // Completes as soon as Qt has taken the bytes, which does not mean that the peer received
    // them. A refused write fails through the task, and so does one after the peer has closed,
    // although `Connected` is still true then.
    Task<> Write(std::string bytes) override
    {
        if (_state != State::Open || _socket.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0) {
            return Task<>::FromException(SocketException(SocketError::NotConnected, "The socket is not connected."));
        }
        // Sends what the system accepts now instead of waiting for the event loop.
        _socket.flush();
        return Task<>::Completed();
    }

    // A close by the peer still counts, as received bytes may be waiting to be read. It also lets
    // `Connect` succeed when the peer closes before the posted settling runs.
    bool Connected() const override { return _state == State::Open || _state == State::ClosedByPeer; }

    void Close() override
    {
        // Set before `abort`, so an error raised by it is not recorded as a failure. A pending
        // connect then ends with `OperationAborted` and a pending read with an empty string.
        _state = State::Closed;
        _socket.abort();
        SettleLater();
    }

private:
    enum class State { New, Connecting, Open, ClosedByPeer, Failed, Closed };

    void NoteReady()
    {
        // Sends small writes at once instead of gathering them. The option needs a connected
        // socket, so it is set here and not in the constructor.
        _socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        _state = State::Open;
        SettleLater();
    }

    void NoteError(QAbstractSocket::SocketError error)
    {
        // On an open connection the peer's closing is a normal end of stream. During connecting
        // the same error is a failure, reported as `ConnectionReset`. Errors in later states
        // change nothing, so the first failure is kept.
        if (_state == State::Open && error == QAbstractSocket::RemoteHostClosedError) {
            _state = State::ClosedByPeer;
        } else if (_state == State::Connecting || _state == State::Open) {
            const std::string message = _socket.errorString().toStdString();
            _failure = error == QAbstractSocket::SslHandshakeFailedError
                           ? std::make_exception_ptr(TlsException(message))
                           : SocketFailure(ToSocketError(error), message);
            _state = State::Failed;
        }
        SettleLater();
    }

    // Several posts may be queued at once. The extra ones do no harm: a connect that has settled
    // ignores further attempts, and `SettleRead` returns when no read is pending.
    void SettleLater()
    {
        MainLoop::Post([self = Self(this)] {
            self->SettleConnect();
            self->SettleRead();
        });
    }

    void SettleConnect()
    {
        if (Connected()) {
            _connect.TrySetResult();
        } else if (_state == State::Failed) {
            _connect.TrySetException(_failure);
        } else if (_state == State::Closed) {
            _connect.TrySetException(SocketFailure(SocketError::OperationAborted, "The socket was closed."));
        }
    }

    bool HasData() const { return _socket.isOpen() && _socket.bytesAvailable() > 0; }

    /// Whether a pending read would end now: bytes are there, or the socket will give no more.
    bool HasSomethingToSettle() const { return HasData() || (_state != State::Open && _state != State::Connecting); }

    void SettleRead()
    {
        const bool hasData = HasData();
        if (!_read || !HasSomethingToSettle()) {
            return;
        }
        // The pending read is cleared before it completes, so a continuation can call `Read` again
        // at once without being told that one is under way.
        auto read = *std::exchange(_read, std::nullopt);
        // Buffered bytes go first, even after a failure or the peer's closing. What exceeds
        // `_readSize` stays buffered, and the next `Read` finds it without a new `readyRead`.
        if (hasData) {
            read.TrySetResult(_socket.read(_readSize).toStdString());
        } else if (_state == State::Failed) {
            read.TrySetException(_failure);
        } else {
            read.TrySetResult(std::string());
        }
    }

    TcpOptions _options;
    QSslSocket _socket;
    State _state = State::New;
    // Set when the state becomes `Failed`, and handed to the connect and to a read alike.
    std::exception_ptr _failure;
    TaskCompletionSource<> _connect;
    std::optional<TaskCompletionSource<std::string>> _read;
    // Belongs to the read in `_read` and has no meaning without one.
    qint64 _readSize = 0;
};

} // namespace

std::shared_ptr<ITcpClient> QtTcpClientFactory::CreateClient(TcpOptions options)
{
    return New<QtTcpClient>(options, _tls);
}

} // namespace Platform
