/*
 * Exercises the game server over real sockets, in plain text and over TLS, where the other tests
 * hand messages over directly. Messages travel as texts that each end in a zero byte, and
 * LoopbackClient plays the far end. In the SocketTest cases client and server share one thread, so
 * the client's socket must not block and frames have to run between a write and its reply. The
 * GameServerThread cases give the server a thread of its own, and there the client waits on the
 * socket in real time instead.
 */
#include "sandbox/GameServer/GameServer.h"
#include "sandbox/GameServer/GameServerThread.h"
#include "sandbox/State/MemoryAccountStore.h"
#include "sandbox/State/State.h"

#include "Support/LoopTest.h"
#include "Support/MessageText.h"

#include <arpa/inet.h>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Sandbox;
using Quadrel::Core::MessageText;

namespace {

/// A client socket on 127.0.0.1, optionally speaking TLS and trusting only the given certificate.
class LoopbackClient
{
public:
    // An empty certificate text selects a plain connection; _ssl then stays null, and the other
    // methods use that to choose between TLS and bare socket calls.
    LoopbackClient(int port, const std::string& trustedPem)
    {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The connection is made while the socket still blocks, so Connected holds the final
        // outcome. Only then is it made non-blocking: a later read that waited would stop the very
        // thread that has to run the server's frames.
        Connected = connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        fcntl(_socket, F_SETFL, fcntl(_socket, F_GETFL, 0) | O_NONBLOCK);
        if (trustedPem.empty())
            return;
        _context = SSL_CTX_new(TLS_client_method());
        BIO* pem = BIO_new_mem_buf(trustedPem.data(), static_cast<int>(trustedPem.size()));
        X509* certificate = PEM_read_bio_X509(pem, nullptr, nullptr, nullptr);
        // The store takes a reference of its own, so the local certificate can be freed right
        // after.
        X509_STORE_add_cert(SSL_CTX_get_cert_store(_context), certificate);
        X509_free(certificate);
        BIO_free(pem);
        // With SSL_VERIFY_PEER and no callback, a certificate that fails the check ends the
        // handshake instead of merely being noted.
        SSL_CTX_set_verify(_context, SSL_VERIFY_PEER, nullptr);
        _ssl = SSL_new(_context);
        SSL_set_fd(_ssl, _socket);
        // Adds the host name to what verification checks; the call after it sends the name to the
        // server, which does not check anything by itself.
        SSL_set1_host(_ssl, "localhost");
        SSL_set_tlsext_host_name(_ssl, "localhost");
        SSL_set_connect_state(_ssl);
    }

    ~LoopbackClient()
    {
        if (_ssl != nullptr)
            SSL_free(_ssl);
        if (_context != nullptr)
            SSL_CTX_free(_context);
        // SSL_set_fd leaves the ownership of the descriptor with the caller, so SSL_free does not
        // close it.
        close(_socket);
    }

    /// Moves the handshake on; true once it is done.
    bool Handshake()
    {
        if (_ssl == nullptr)
            return true;
        const int result = SSL_do_handshake(_ssl);
        // An unfinished handshake also lands here and is simply tried again. The error queue
        // belongs to the thread, so entries left behind could be mistaken for the failure of a
        // later TLS call.
        if (result != 1)
            ERR_clear_error();
        return result == 1;
    }

    void Write(const std::string& bytes)
    {
        // MSG_NOSIGNAL on the plain path turns a write to a connection that the server has closed
        // into an error return; without it SIGPIPE would end the test program.
        if (_ssl != nullptr)
            SSL_write(_ssl, bytes.data(), static_cast<int>(bytes.size()));
        else
            send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    /// Whatever has arrived.
    std::string Read()
    {
        char buffer[4096];
        std::string bytes;
        // Reads until nothing is left for now. On a plain socket 0 means that the peer ended the
        // stream, and a negative count usually that no more bytes have arrived yet, so only 0 sets
        // PeerClosed.
        for (;;) {
            const long count =
                _ssl != nullptr ? SSL_read(_ssl, buffer, sizeof buffer) : recv(_socket, buffer, sizeof buffer, 0);
            if (count == 0)
                PeerClosed = true;
            if (count <= 0)
                break;
            bytes.append(buffer, static_cast<std::size_t>(count));
        }
        ERR_clear_error();
        return bytes;
    }

    bool Verified() const { return _ssl != nullptr && SSL_get_verify_result(_ssl) == X509_V_OK; }

    /// Waits for bytes from a server that runs on a thread of its own; false when none come within `limit`.
    bool WaitReadable(std::chrono::milliseconds limit) const
    {
        pollfd wanted{.fd = _socket, .events = POLLIN, .revents = 0};
        return poll(&wanted, 1, static_cast<int>(limit.count())) > 0;
    }

    bool Connected = false;
    bool PeerClosed = false;

private:
    int _socket = -1;
    SSL_CTX* _context = nullptr;
    SSL* _ssl = nullptr;
};

std::string Frame(const std::string& text)
{
    // The terminator has to be built with a length: appending the literal "\0" would add nothing,
    // since a C string ends at its first zero.
    return text + std::string(1, '\0');
}

} // namespace

class SocketTest : public LoopTest
{
protected:
    void StartServer(bool tls)
    {
        _accounts.Create(1001, "Guest", 10'000);
        _accounts.IssueToken(1001, "w");
        // Port 0 lets the system pick a free port, so tests must ask Port() for the real one after
        // Start.
        _server = std::make_unique<GameServer>(GameServerOptions{.Port = 0, .Tls = tls, .Pace = Pace::Instant()},
                                               _accounts, *_clock);
        _server->Start();
    }

    /// Runs frames and collects what the client reads, until `frames` whole messages have come.
    std::vector<std::string> ReadFrames(LoopbackClient& client, std::size_t frames)
    {
        std::string bytes;
        RunUntil(
            [&] {
                bytes += client.Read();
                // Terminators are counted over everything read so far, because one message may
                // arrive in pieces and several in one read. When too few come within five seconds,
                // the caller gets a shorter list.
                return static_cast<std::size_t>(std::ranges::count(bytes, '\0')) >= frames;
            },
            TimeSpan::FromSeconds(5));
        std::vector<std::string> texts;
        std::size_t start = 0;
        // Cuts at each zero and drops an unfinished rest: "a", zero, "b", zero, "c" gives "a" and
        // "b".
        for (std::size_t end = bytes.find('\0'); end != std::string::npos; end = bytes.find('\0', start)) {
            texts.push_back(bytes.substr(start, end - start));
            start = end + 1;
        }
        return texts;
    }

    MemoryAccountStore _accounts;
    std::unique_ptr<GameServer> _server;
};

TEST_F(SocketTest, SpeaksZeroEndedFramesOnLoopback)
{
    StartServer(false);
    ASSERT_GT(_server->Port(), 0);
    LoopbackClient client(_server->Port(), "");
    ASSERT_TRUE(client.Connected);
    const std::string signIn =
        Frame(MessageText(MessageId::Authenticate, R"({"uid":1001,"deviceToken":"w","secret":"h"})"));
    // A frame split over writes, an empty frame, and two frames in one write.
    client.Write(signIn.substr(0, 10));
    // Frames run between the two halves so that the server meets the first ten bytes on their own
    // and has to keep them.
    Step(2);
    client.Write(signIn.substr(10));
    client.Write(std::string(1, '\0') + Frame(MessageText(MessageId::Ping)) +
                 Frame(MessageText(MessageId::GetChips, R"({"hardget":true})")));
    const std::vector<std::string> replies = ReadFrames(client, 3);
    // Four frames went out, but the empty one gets no answer.
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_TRUE(replies[0].starts_with("{\"command\":" + std::to_string(MessageId::Authenticate)));
    EXPECT_EQ(replies[1], MessageText(MessageId::Ping));
    EXPECT_EQ(replies[2], MessageText(MessageId::GetChips, "{\"chips\":10000,\"tickets\":0}"));
}

TEST_F(SocketTest, ServesTlsWithTheCertificateItMade)
{
    StartServer(true);
    ASSERT_NE(_server->CertificatePem().find("BEGIN CERTIFICATE"), std::string::npos);
    LoopbackClient client(_server->Port(), _server->CertificatePem());
    ASSERT_TRUE(RunUntil([&] { return client.Handshake(); }, TimeSpan::FromSeconds(5)));
    EXPECT_TRUE(client.Verified()) << "the certificate names localhost and is the one handed out";
    client.Write(Frame(MessageText(MessageId::Ping)));
    EXPECT_EQ(ReadFrames(client, 1), std::vector<std::string>{MessageText(MessageId::Ping)});
}

TEST_F(SocketTest, DropsAConnectionThatSendsAnEndlessFrame)
{
    StartServer(false);
    LoopbackClient client(_server->Port(), "");
    const std::string chunk(64 * 1024, 'x');
    // Twenty chunks of 64 KiB make 1.25 MiB without a single terminator, so the server cannot
    // complete a message from them.
    for (int sent = 0; sent < 20; ++sent) {
        client.Write(chunk);
        Step();
    }
    // The server hung up: the peer sees the end of the stream, and a new client is still served.
    EXPECT_TRUE(RunUntil(
        [&] {
            // Read is called for its effect on PeerClosed; the bytes do not matter.
            client.Read();
            return client.PeerClosed;
        },
        TimeSpan::FromSeconds(5)));
    LoopbackClient next(_server->Port(), "");
    next.Write(Frame(MessageText(MessageId::Ping)));
    EXPECT_EQ(ReadFrames(next, 1), std::vector<std::string>{MessageText(MessageId::Ping)});
}

TEST(GameServerThreadTest, ListensOnceStartedAndLetsGoWhenStopped)
{
    MemoryAccountStore accounts;
    GameServerThread server(GameServerOptions{.Port = 0}, accounts);
    server.Start();
    const int port = server.Port();
    ASSERT_GT(port, 0);
    // The temporary client closes its socket at the end of this statement, before the server is
    // stopped.
    EXPECT_TRUE(LoopbackClient(port, "").Connected);
    server.Stop();
    EXPECT_FALSE(LoopbackClient(port, "").Connected);
}

TEST(GameServerThreadTest, ServesASignedInClientFromItsThreadOnAccountsThatAnotherThreadChanges)
{
    State state;
    const std::int64_t uid = state.SignIn(AccountKind::Guest, "device").Account.Uid;
    const LoginTokens tokens = state.IssueSession(uid);
    GameServerThread server(GameServerOptions{.Port = 0}, state);
    server.Start();
    LoopbackClient client(server.Port(), "");
    ASSERT_TRUE(client.Connected);
    // Everything up to the first message with this id, as long as the server goes on saying something.
    const auto replyTo = [&](int command) {
        // The comma belongs to the prefix: without it a search for command 12 would also accept
        // command 120.
        const std::string start = "{\"command\":" + std::to_string(command) + ",";
        std::string bytes;
        // Five seconds is the longest silence allowed, not the total time. Bytes that arrive
        // behind the match are dropped with the local buffer, so each request is sent only after
        // the previous reply has been found.
        while (client.WaitReadable(std::chrono::seconds(5))) {
            bytes += client.Read();
            for (std::size_t from = 0, end = bytes.find('\0'); end != std::string::npos;
                 from = end + 1, end = bytes.find('\0', from))
                if (bytes.compare(from, start.size(), start) == 0)
                    return bytes.substr(from, end - from);
            if (client.PeerClosed)
                break;
        }
        return std::string();
    };
    const std::string signIn = "{\"uid\":" + std::to_string(uid) + ",\"deviceToken\":\"" + tokens.WebToken +
                               "\",\"secret\":\"" + tokens.GameSecret + "\"}";
    client.Write(Frame(MessageText(MessageId::Authenticate, signIn)));
    ASSERT_FALSE(replyTo(MessageId::Authenticate).empty());
    // A purchase that the web API credits on one of its own threads, while the game server serves the player.
    state.AddChips(uid, 500);
    client.Write(Frame(MessageText(MessageId::GetChips, R"({"hardget":true})")));
    // The 500 chips added on the test's thread must show in the reply from the server's thread:
    // 10,000 and 500 make 10,500.
    EXPECT_EQ(replyTo(MessageId::GetChips), MessageText(MessageId::GetChips, R"({"chips":10500,"tickets":0})"));
    server.Stop();
}
