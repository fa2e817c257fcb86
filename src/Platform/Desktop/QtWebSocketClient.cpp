#include "Platform/Desktop/QtWebSocketClient.h"

#include "Runtime/MainLoop.h"

#include <QWebSocket>
#include <QWebSocketHandshakeOptions>

namespace Platform {

namespace {

/// Events are raised from the main loop rather than from the socket's signals, so that a listener may release the
/// client.
class QtWebSocketClient : public IWebSocketClient
{
public:
    explicit QtWebSocketClient(const QSslConfiguration& tls)
    {
        _socket.setSslConfiguration(tls);
        QObject::connect(&_socket, &QWebSocket::connected, [this] {
            Later([this] {
                _state = WebSocketState::Open;
                OnOpen.Raise();
            });
        });
        QObject::connect(&_socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { Later([this, text] { OnText.Raise(text.toStdString()); }); });
        QObject::connect(&_socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
            Later([this, bytes] { OnBinary.Raise(bytes.toStdString()); });
        });
        QObject::connect(&_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                         [this] { NoteError(); });
        QObject::connect(&_socket, &QWebSocket::disconnected, [this] { Later([this] { Finish(); }); });
    }

    ~QtWebSocketClient() override { QObject::disconnect(&_socket, nullptr, nullptr, nullptr); }

    void Connect(const std::string& url, const std::vector<std::string>& protocols) override
    {
        QStringList names;
        for (const std::string& protocol : protocols) {
            names.append(QString::fromStdString(protocol));
        }
        QWebSocketHandshakeOptions options;
        options.setSubprotocols(names);
        _state = WebSocketState::Connecting;
        _socket.open(QUrl(QString::fromStdString(url)), options);
    }

    void SendText(const std::string& text) override { _socket.sendTextMessage(QString::fromStdString(text)); }
    void SendBinary(const std::string& bytes) override { _socket.sendBinaryMessage(QByteArray::fromStdString(bytes)); }

    void Close(std::uint16_t code, const std::string& reason) override
    {
        if (_state == WebSocketState::Closed) {
            return;
        }
        if (std::exchange(_state, WebSocketState::Closing) == WebSocketState::Connecting) {
            Later([this] { Finish(); }); // a socket that never connected reports no disconnection
        }
        _socket.close(static_cast<QWebSocketProtocol::CloseCode>(code), QString::fromStdString(reason));
    }

    WebSocketState State() const override { return _state; }

private:
    template <typename Action> void Later(Action action) { MainLoop::Post(Weak(this, std::move(action))); }

    void NoteError()
    {
        _error = _socket.errorString().toStdString();
        Later([this] { Finish(); });
    }

    void Finish()
    {
        if (std::exchange(_state, WebSocketState::Closed) == WebSocketState::Closed) {
            return;
        }
        if (_error) {
            OnError.Raise(*_error);
        }
        const auto code = _error ? QWebSocketProtocol::CloseCodeAbnormalDisconnection : _socket.closeCode();
        OnClose.Raise({static_cast<std::uint16_t>(code), _socket.closeReason().toStdString(), !_error});
    }

    QWebSocket _socket;
    WebSocketState _state = WebSocketState::Closed;
    std::optional<std::string> _error;
};

} // namespace

std::shared_ptr<IWebSocketClient> QtWebSocketClientFactory::CreateClient()
{
    return New<QtWebSocketClient>(_tls);
}

} // namespace Platform
