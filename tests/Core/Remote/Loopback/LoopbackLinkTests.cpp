/*
 * Runs the client's transport, socket service, message layer and reply factory over real Qt
 * sockets on the loopback address, to check that sign-in works over trusted TLS and that a server
 * with a bad certificate hears nothing. A test starts a server on a port the system picks,
 * connects the layer to it, then pumps Qt events and game frames together until callbacks have
 * filled the fixture's lists. Trust in a certificate has to be set up before Connect, and the
 * client is disposed before the dispatcher.
 */
#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/CommonResponseFactory.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Request/GameRequest.h"
#include "Core/Remote/Game/Request/Ping.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Remote/RemoteLayer.h"
#include "Core/Remote/SocketService.h"
#include "Core/Service/Request/GameServerRequestService.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Platform/Host/Settings.h"
#include "Platform/Storage/Files.h"
#include "Support/PlatformTest.h"
#include "sandbox/GameServer/GameServer.h"
#include "sandbox/State/MemoryAccountStore.h"
#include "tests/Platform/Desktop/TestCertificate.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

class QtEnvironment : public testing::Environment
{
    // QCoreApplication keeps a reference to the argument count, so the count is a member declared
    // ahead of the application and outlives it.
    void SetUp() override { _application.emplace(_argumentCount, nullptr); }
    void TearDown() override { _application.reset(); }

    int _argumentCount = 0;
    std::optional<QCoreApplication> _application;
};

// GoogleTest takes ownership of the environment, so nothing here deletes it. Initialising this
// variable is what registers it, before main runs the tests.
const auto* const RegisteredEnvironment = testing::AddGlobalTestEnvironment(new QtEnvironment);

constexpr auto Loopback = "127.0.0.1";

/// The sign-in reply, as far as this test reads it.
struct SignInReply final : IResponse
{
    std::optional<std::string> Name;

    void MapJson(Platform::JsonFields& json)
    {
        IResponse::MapJson(json);
        json("name", Name);
    }
};

class SignInCommand final : public AbstractResponseCommand<SignInReply>
{
public:
    explicit SignInCommand(std::vector<std::string>& names) : _names(names) {}

protected:
    // A reply without a name is written down as "refused", so a failed sign-in shows in the list
    // instead of leaving the test waiting.
    void ExecuteCommand(SignInReply& reply) override { _names.push_back(reply.Name.value_or("refused")); }

private:
    std::vector<std::string>& _names;
};

/// The whole link over Qt's sockets. The game's clock stands still while the test waits for the network, so that
/// no time-out can fire on a slow machine.
class LoopbackLinkTest : public PlatformTest
{
protected:
    LoopbackLinkTest()
    {
        Platform::InstallDesktopNetwork();
        Client = New<QuadrelTransportClient>(Dispatcher, QuadrelTransportClient::GameSettings(), Ping::PingRequest());
        Socket = New<SocketService>(Client, nullptr);
        Layer = New<RemoteLayer>(Socket, New<TweenTimingManager>());
        // The layer needs the socket service to be built, so the way back, by which replies and
        // connection changes reach the layer, can be tied only now.
        Socket->SetRemoteLayerListener(Layer);
        Factory = New<CommonResponseFactory>(nullptr, Socket,
                                             ResponseCommandMap{{MessageId::Authenticate, [this](const auto&) {
                                                                     return New<SignInCommand>(SignedIn);
                                                                 }}});
        Layer->OnConnected().AddForEventLifetime([this] { Events.push_back("connected"); });
        Layer->OnDisconnected().AddForEventLifetime([this] { Events.push_back("disconnected"); });
        Layer->OnConnectionFailed().AddForEventLifetime([this] { Events.push_back("failed"); });
        Layer->OnPingResponseReceived().AddForEventLifetime([this] { Events.push_back("pong"); });
    }

    ~LoopbackLinkTest() override
    {
        Client->Dispose();
        // The condition is never true, which makes this a plain 50 ms wait. Qt and the game frames
        // can deliver what the disposal set off while the dispatcher still exists.
        PumpUntil([] { return false; }, 50);
        Dispatcher->Dispose();
    }

    // Alternates between Qt's events and game frames until the condition holds or the real-time
    // deadline passes. A passing test leaves as soon as the condition holds, so the long default
    // costs time only on failure.
    bool PumpUntil(const std::function<bool()>& condition, int milliseconds = 20'000)
    {
        QTimer wake;
        wake.start(2);
        for (const QDeadlineTimer deadline(milliseconds); !condition() && !deadline.hasExpired();) {
            // This blocks until an event comes. The 2 ms timer supplies one even when the network
            // is silent, so the deadline and the frames still get their turn.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            RunFrame({});
        }
        // Asked once more, so a condition met by the last frame counts even if the deadline
        // expired meanwhile.
        return condition();
    }

    /// Trusts the certificate from now on, as the packaged setting of a test build does.
    void Trust(const std::string& certificatePem)
    {
        Platform::WriteFileAtomically(DataFolder() / "ca.pem", certificatePem);
        Platform::Get<Platform::Settings>().Set(std::string(Platform::ExtraCertificateAuthorityKey),
                                                (DataFolder() / "ca.pem").string());
        // The constructor installed the network before this setting existed, so it is installed
        // again once the file and the setting are both in place.
        Platform::InstallDesktopNetwork();
    }

    void ServeTls(const TestCertificate& identity)
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(identity.Certificate)));
        tls.setPrivateKey(QSslKey(QByteArray::fromStdString(identity.Key), QSsl::Ec));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        _tlsServer.setSslConfiguration(tls);
        ASSERT_TRUE(_tlsServer.listen(QHostAddress::LocalHost));
        // QSslServer raises this signal once the handshake is done, so Received collects decrypted
        // application data and stays empty when the client turns the certificate down.
        QObject::connect(&_tlsServer, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* peer = _tlsServer.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] { Received += peer->readAll().toStdString(); });
        });
    }

    /// Tries to sign in over TLS to the test server and reports what the server heard.
    void ExpectTlsIsRefused()
    {
        Layer->Connect({{Loopback, _tlsServer.serverPort(), true}});
        EXPECT_TRUE(PumpUntil([this] { return !Events.empty(); }));
        Layer->Send(GameRequest::Builder(MessageId::Authenticate).AddParameter("secret", "s3cret").Build());
        // Gives bytes time to arrive if the request had been sent after all; without the wait an
        // empty Received would prove little.
        PumpUntil([] { return false; }, 100);
        // The refused handshake gives "failed". The "disconnected" comes from Send, which reports
        // the drop when the layer is not connected.
        EXPECT_THAT(Events, ElementsAre("failed", "disconnected"));
        EXPECT_EQ(Received, "");
    }

    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> Dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    std::shared_ptr<QuadrelTransportClient> Client;
    std::shared_ptr<SocketService> Socket;
    std::shared_ptr<RemoteLayer> Layer;
    std::shared_ptr<CommonResponseFactory> Factory;
    std::vector<std::string> Events;
    std::vector<std::string> SignedIn;
    std::string Received;

private:
    QSslServer _tlsServer;
};

TEST_F(LoopbackLinkTest, AServerWithAnUntrustedCertificateReceivesNothing)
{
    // The certificate names the very address the client dials, which leaves the missing trust as
    // the reason for the refusal.
    ServeTls(TestCertificate("IP:127.0.0.1"));
    ExpectTlsIsRefused();
}

TEST_F(LoopbackLinkTest, ATrustedCertificateForAnotherHostReceivesNothing)
{
    // The reverse case: the certificate is trusted as its own authority, but it names other.test
    // while the client dials 127.0.0.1.
    const TestCertificate identity("DNS:other.test");
    Trust(identity.Certificate);
    ServeTls(identity);
    ExpectTlsIsRefused();
}

TEST_F(LoopbackLinkTest, SignsInToTheSandboxOverTrustedTlsAndHearsItsPings)
{
    Sandbox::MemoryAccountStore accounts;
    accounts.Create(1001, "Guest", 10'000);
    // User, token and secret return in SendAuthenticate below and have to match it; the account's
    // name is what the reply brings back.
    accounts.IssueToken(1001, "web-token", "h");
    const auto server = New<Sandbox::GameServer>(Sandbox::GameServerOptions{.Port = 0, .Tls = true}, accounts, *_clock);
    server->Start();
    Trust(server->CertificatePem());

    Layer->Connect({{Loopback, server->Port(), true}});
    ASSERT_TRUE(PumpUntil([this] { return Layer->IsConnected(); }));
    GameServerRequestService requests(Layer);
    requests.SendAuthenticate({.DeviceToken = "web-token", .Secret = "h", .UserId = 1001});
    // The game's clock stands still, so no timer on it can bring a ping; the test sends one
    // itself.
    Client->SendPing();
    // The sign-in reply and the pong land in separate lists, so either may come first.
    EXPECT_TRUE(PumpUntil([this] { return !SignedIn.empty() && Events.size() == 2; }));
    EXPECT_THAT(SignedIn, ElementsAre("Guest"));
    EXPECT_THAT(Events, ElementsAre("connected", "pong"));
    server->Stop();
}

TEST_F(LoopbackLinkTest, TheSandboxOverTlsThatIsNotTrustedHearsNoRequest)
{
    Sandbox::MemoryAccountStore accounts;
    const auto server = New<Sandbox::GameServer>(Sandbox::GameServerOptions{.Port = 0, .Tls = true}, accounts, *_clock);
    server->Start();
    Layer->Connect({{Loopback, server->Port(), true}});
    EXPECT_TRUE(PumpUntil([this] { return !Events.empty(); }));
    // Nothing is sent after the failure here, so no "disconnected" follows as it does in
    // ExpectTlsIsRefused.
    EXPECT_THAT(Events, ElementsAre("failed"));
    EXPECT_TRUE(server->Control().Log().empty());
    server->Stop();
}

} // namespace
