/*
 * Runs the HTTP, TCP and WebSocket clients against servers that live in the test process on the
 * loopback address. These servers have no thread of their own, so nothing is accepted or answered
 * unless a test pumps Qt's event loop, which PumpUntil does while it also runs game frames. A test
 * starts a server first, which fills in _port, then builds its addresses from that port and waits
 * for tasks through Settled. What the Serve servers read gathers in _received, so a test can check
 * what was sent as well as what came back.
 */
#include "Platform/Desktop/DesktopHost.h"
#include "Platform/Host/Settings.h"
#include "Platform/Net/IHttpClient.h"
#include "Platform/Net/ITcpClientFactory.h"
#include "Platform/Net/IWebSocketClient.h"
#include "Platform/Net/IWebSocketClientFactory.h"
#include "Platform/Storage/Files.h"
#include "Support/PlatformTest.h"
#include "TestCertificate.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

using namespace Platform;
using namespace testing;

namespace {

constexpr auto Loopback = "127.0.0.1";

class QtEnvironment : public Environment
{
    void SetUp() override { _application.emplace(_argumentCount, nullptr); }
    void TearDown() override { _application.reset(); }

    // QCoreApplication keeps a reference to this count, so it has to outlive the application. It
    // does, as members are destroyed in reverse order.
    int _argumentCount = 0;
    std::optional<QCoreApplication> _application;
};

// GoogleTest takes ownership of the environment and deletes it. The constant gives the call a
// place to run during static initialisation, before the tests start.
const auto* const RegisteredEnvironment = AddGlobalTestEnvironment(new QtEnvironment);

/// The real clients against a loopback server that answers the first bytes of each connection and hangs up.
class NetworkTest : public PlatformTest
{
protected:
    NetworkTest() { InstallDesktopNetwork(); }

    /// The game's clock stands still, so that a slow machine cannot cause a time-out.
    bool PumpUntil(const std::function<bool()>& condition)
    {
        // WaitForMoreEvents sleeps until a Qt event comes, but a condition may also depend on a
        // frame or on the deadline. The timer wakes the loop about every 2 ms so that both are
        // looked at again.
        QTimer wake;
        wake.start(2);
        for (const QDeadlineTimer deadline(30'000); !condition() && !deadline.hasExpired();) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            RunFrame({});
        }
        // Asked once more, so that a condition met in the last pass before the deadline still
        // counts.
        return condition();
    }

    // Returns the task whether or not it completed within PumpUntil's limit, so the caller learns
    // the outcome from the task itself.
    template <class T> Task<T> Settled(Task<T> task)
    {
        PumpUntil([&] { return task.IsCompleted(); });
        return task;
    }

    // An empty answer gives a server that reads and keeps the connection open, as the tests of
    // pending reads and time-outs need. A second call replaces the server and the port but leaves
    // _received as it was.
    void Serve(std::string answer, std::unique_ptr<QTcpServer> server = std::make_unique<QTcpServer>())
    {
        _server = std::move(server);
        // With no port given the system picks a free one, so _port can be read only after
        // listening has begun.
        ASSERT_TRUE(_server->listen(QHostAddress::LocalHost));
        _port = _server->serverPort();
        // This signal comes when a connection is in the queue, which for QSslServer is after the
        // handshake. At newConnection the queue could still be empty and nextPendingConnection
        // would return null.
        QObject::connect(_server.get(), &QTcpServer::pendingConnectionAvailable, [this, answer] {
            QTcpSocket* peer = _server->nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer, answer] {
                _received += peer->readAll().toStdString();
                if (!answer.empty()) {
                    peer->write(answer.data(), std::ssize(answer));
                    // Closes after the written bytes have gone out, so the answer is not cut
                    // short.
                    peer->disconnectFromHost();
                }
            });
        });
    }

    void ServeTls(const TestCertificate& identity, std::string answer)
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(identity.Certificate)));
        // The algorithm must match the P-256 key that TestCertificate makes, or the key would load
        // as null.
        tls.setPrivateKey(QSslKey(QByteArray::fromStdString(identity.Key), QSsl::Ec));
        // The server asks its clients for no certificate. This has no bearing on how the clients
        // check the server.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(tls);
        Serve(std::move(answer), std::move(server));
    }

    // A self-signed certificate is its own issuer, so the same PEM text serves as the authority.
    // The fixture's constructor has already installed the network without it, hence the second
    // installation once the setting is in place.
    void Trust(const TestCertificate& identity)
    {
        WriteFileAtomically(DataFolder() / "ca.pem", identity.Certificate);
        Get<Settings>().Set(std::string(ExtraCertificateAuthorityKey), (DataFolder() / "ca.pem").string());
        InstallDesktopNetwork();
    }

    std::string Url(const std::string& scheme, const std::string& path = "/") const
    {
        return scheme + "://" + Loopback + ":" + std::to_string(_port) + path;
    }

    HttpResponse Fetch(HttpRequest request)
    {
        return Settled(Get<IHttpClient>().Send(std::move(request))->Completion()).Result();
    }

    // Tries the TCP and the HTTP client on the same server. The empty _received shows that no
    // request bytes reached the server's reader before either gave up.
    void ExpectTlsIsRefused()
    {
        const auto client = Get<ITcpClientFactory>().CreateClient({.Tls = true});
        EXPECT_TRUE(Holds<TlsException>(Settled(client->Connect(Loopback, _port)).Error()));
        EXPECT_FALSE(client->Connected());
        EXPECT_EQ(Fetch({.Url = Url("https")}).Error, HttpError::SslCertificateError);
        EXPECT_EQ(_received, "");
    }

    // Stands before _server so that it is destroyed after it: the handlers of the server's sockets
    // append to this text.
    std::string _received;
    std::unique_ptr<QTcpServer> _server;
    int _port = 0;
};

constexpr auto Hello = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";

TEST_F(NetworkTest, BytesSentBeforeThePeerClosesAreStillRead)
{
    const TestCertificate identity("IP:127.0.0.1");
    Trust(identity);
    for (const bool tls : {false, true}) {
        tls ? ServeTls(identity, "abc") : Serve("abc");
        const auto client = Get<ITcpClientFactory>().CreateClient({.Tls = tls});
        Settled(client->Connect(Loopback, _port)).Result();
        client->Write("ping").Result();

        // Three bytes read two at a time give "ab", then "c", then an empty text for the end of
        // the stream.
        EXPECT_EQ(Settled(client->Read(2)).Result(), "ab");
        EXPECT_EQ(Settled(client->Read(2)).Result(), "c");
        EXPECT_EQ(Settled(client->Read(2)).Result(), "");
        // Emptied here so that the TLS round does not find the "ping" of the plain one.
        EXPECT_EQ(std::exchange(_received, ""), "ping");
    }
}

TEST_F(NetworkTest, ClosingEndsAPendingRead)
{
    Serve("");
    auto client = Get<ITcpClientFactory>().CreateClient({});
    Settled(client->Connect(Loopback, _port)).Result();
    const auto read = client->Read(10);
    // The test's handle is given up with this statement, so the pending read has to end although
    // the test no longer holds the client.
    std::exchange(client, nullptr)->Close();
    EXPECT_EQ(Settled(read).Result(), "");
}

TEST_F(NetworkTest, AReadWaitsForBytesWithoutRunningFramesAndEndsWithThem)
{
    Serve("");
    const auto client = Get<ITcpClientFactory>().CreateClient({});
    Settled(client->Connect(Loopback, _port)).Result();
    // The client may be connected before the server has accepted. The accepted socket is a child
    // of the server, so finding it shows that both ends are there.
    ASSERT_TRUE(PumpUntil([&] { return _server->findChild<QTcpSocket*>() != nullptr; }));
    Step();
    ASSERT_FALSE(MainLoop::Current().NextFrameDue());

    const auto read = client->Read(10);
    EXPECT_FALSE(MainLoop::Current().NextFrameDue()) << "nothing has come: no frame is due for the read";

    _server->findChild<QTcpSocket*>()->write("abc");
    EXPECT_EQ(Settled(read).Result(), "abc");
}

TEST_F(NetworkTest, ARefusedConnectionIsAnError)
{
    Serve("");
    // Leaves _port with a number that was just listened on and now has no listener, which is what
    // gets a connection refused.
    _server.reset();
    const auto client = Get<ITcpClientFactory>().CreateClient({});
    EXPECT_THAT([&] { Settled(client->Connect(Loopback, _port)).Result(); },
                Throws<SocketException>(Field(&SocketException::Code, SocketError::ConnectionRefused)));
    EXPECT_EQ(Fetch({.Url = Url("http")}).ErrorText, "Cannot connect to destination host.");
}

TEST_F(NetworkTest, AnUntrustedCertificateIsRefused)
{
    ServeTls(TestCertificate("IP:127.0.0.1"), Hello);
    ExpectTlsIsRefused();
}

TEST_F(NetworkTest, ATrustedCertificateForAnotherHostIsRefused)
{
    // The authority is accepted here, so the name alone causes the refusal: the certificate is for
    // other.test and the clients go to 127.0.0.1.
    const TestCertificate identity("DNS:other.test");
    Trust(identity);
    ServeTls(identity, Hello);
    ExpectTlsIsRefused();
}

TEST_F(NetworkTest, HttpsKeepsThePathAndHeadersAsGiven)
{
    const TestCertificate identity("IP:127.0.0.1");
    Trust(identity);
    ServeTls(identity, Hello);

    // A double slash and an escaped plus are easily lost when an address is normalised, and "%2B"
    // decoded to "+" could be read as a space.
    const auto response = Fetch({.Url = Url("https", "//gift?a=%2B"), .Headers = {{"token", "t"}}});

    EXPECT_TRUE(response.IsSuccess()) << response.ErrorText;
    EXPECT_EQ(response.Body, "hello");
    EXPECT_EQ(FindHeader(response.Headers, "content-length"), "5");
    EXPECT_THAT(_received, AllOf(StartsWith("GET //gift?a=%2B HTTP/1.1"), HasSubstr("token: t\r\n")));
}

TEST_F(NetworkTest, AnErrorStatusKeepsItsBodyAndACutBodyIsAFailure)
{
    Serve("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\n{}");
    const auto missing = Fetch({.Url = Url("http")});
    EXPECT_EQ(std::tuple(missing.Status, missing.Error, missing.Body), std::tuple(404, HttpError::Status, "{}"));

    // Nine bytes are promised and three come before the connection closes.
    Serve("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhel");
    EXPECT_EQ(Fetch({.Url = Url("http")}).Error, HttpError::FailedToReceiveData);
}

TEST_F(NetworkTest, AnUnansweredPostTimesOutOnTheGameClock)
{
    Serve("");
    const auto transfer = Get<IHttpClient>().Send(
        {.Method = "POST", .Url = Url("http"), .Body = "a=1", .Timeout = TimeSpan::FromSeconds(15)});
    // Waits for the blank line and the body, so the whole request is out before the clock moves.
    ASSERT_TRUE(PumpUntil([&] { return _received.ends_with("\r\n\r\na=1"); }));

    // 14 seconds are within the limit of 15, and two more make 16, which is past it.
    AdvanceSeconds(14);
    EXPECT_FALSE(transfer->IsDone());
    AdvanceSeconds(2);
    EXPECT_EQ(transfer->Response().ErrorText, "Request timeout");
}

TEST_F(NetworkTest, UnsafeRequestsAreNotSent)
{
    // No server runs, so these errors must come from the requests themselves. Written out as it
    // stands, the last header value would begin a second header, "c: d".
    EXPECT_EQ(Fetch({.Url = "file:///etc/passwd"}).Error, HttpError::UnsupportedProtocol);
    EXPECT_EQ(Fetch({.Url = "nonsense"}).Error, HttpError::MalformedUrl);
    EXPECT_EQ(Fetch({.Url = Url("http"), .Headers = {{"a", "b\r\nc: d"}}}).Error, HttpError::InvalidHeader);
}

TEST_F(NetworkTest, AWebSocketCarriesMessagesAndTheCloseReason)
{
    QWebSocketServer server("test", QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    _port = server.serverPort();
    QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
        QWebSocket* peer = server.nextPendingConnection();
        // QWebSocketServer leaves the returned socket to its caller, so it is made a child and
        // goes when the server goes.
        peer->setParent(&server);
        QObject::connect(peer, &QWebSocket::textMessageReceived, [peer](const QString& text) {
            // The text comes back as a binary message, so one exchange covers both SendText and
            // OnBinary.
            peer->sendBinaryMessage(text.toUtf8());
            peer->close(QWebSocketProtocol::CloseCodeNormal, "bye");
        });
    });
    const auto client = Get<IWebSocketClientFactory>().CreateClient();
    std::vector<std::string> seen;
    client->OnOpen.AddForEventLifetime([&] { client->SendText("hi"); });
    client->OnBinary.AddForEventLifetime([&](const std::string& bytes) { seen.push_back(bytes); });
    client->OnError.AddForEventLifetime([&] { seen.push_back("error"); });
    client->OnClose.AddForEventLifetime([&](const WebSocketClosure& closure) { seen.push_back(closure.Reason); });

    client->Connect(Url("ws"), {});

    ASSERT_TRUE(PumpUntil([&] { return client->State() == WebSocketState::Closed; }));
    EXPECT_THAT(seen, ElementsAre("hi", "bye"));
}

} // namespace
