/*
 * Serves a listening socket and its accepted connections from one polling call, with TLS through
 * OpenSSL when an identity is given. Poll first accepts waiting clients, then pumps the links:
 * queued bytes go out, and received bytes pass through the FrameReader to the listener as
 * messages. Send and Close only change a link's state; the socket work is left to Pump. Links that
 * are dead after the pumping are reported to the listener and dropped, and a socket closes when
 * the last shared pointer to its link goes.
 */
#include "LoopbackListener.h"

#include "TlsIdentity.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Sandbox {
namespace {

constexpr int Backlog = 16;
constexpr std::size_t ReadChunkBytes = 16 * 1024;
/// A client that stops reading is let go before its backlog eats the server's memory.
constexpr std::size_t MostQueuedBytes = 8 << 20;

void MakeNonBlocking(int socket)
{
    const int flags = fcntl(socket, F_GETFL, 0);
    fcntl(socket, F_SETFL, flags | O_NONBLOCK);
}

} // namespace

/// One accepted socket, with its TLS connection when the server speaks TLS.
class LoopbackListener::SocketLink final : public IClientLink, public std::enable_shared_from_this<SocketLink>
{
public:
    SocketLink(int socket, const TlsIdentity* tls) : _socket(socket)
    {
        if (tls != nullptr) {
            _ssl = SSL_new(tls->Context());
            SSL_set_fd(_ssl, socket);
            // Send may append to _outgoing between two tries of the same write and so move its
            // buffer, which OpenSSL refuses by default. Partial writes let Flush remove what has
            // gone out so far.
            SSL_set_mode(_ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
            // No separate handshake step follows: the first SSL_read or SSL_write calls carry it
            // out.
            SSL_set_accept_state(_ssl);
        }
    }

    ~SocketLink() override
    {
        if (_ssl != nullptr)
            SSL_free(_ssl);
        if (_socket >= 0)
            close(_socket);
    }

    void Send(const std::string& text) override
    {
        if (_closing || _dead)
            return;
        _outgoing.append(text);
        _outgoing.push_back('\0');
        if (_outgoing.size() > MostQueuedBytes)
            _dead = true;
    }

    // What is already queued still goes out: Pump marks the link dead only once _outgoing is
    // empty, and Send ignores new text meanwhile.
    void Close() override { _closing = true; }

    bool Dead() const { return _dead; }

    /// Reads what has arrived and writes what is queued; false once the link is finished.
    void Pump(ILinkListener& listener)
    {
        if (_dead)
            return;
        Flush();
        if (_closing && _outgoing.empty())
            _dead = true;
        if (_dead || _closing)
            return;
        std::array<char, ReadChunkBytes> buffer{};
        for (;;) {
            const long count = Receive(buffer.data(), buffer.size());
            if (count <= 0)
                break;
            for (const std::string& frame :
                 _reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(count)))) {
                listener.OnMessage(shared_from_this(), frame);
                // The handler may have closed this link, or overfilled its queue; the remaining
                // frames of the chunk are then dropped.
                if (_closing || _dead)
                    return;
            }
            if (_reader.Broken())
                _dead = true;
        }
        // Sends replies queued by the handlers now instead of at the next Poll.
        Flush();
    }

private:
    long Receive(char* buffer, std::size_t size)
    {
        if (_ssl == nullptr) {
            const ssize_t count = recv(_socket, buffer, size, 0);
            // A count of zero means the peer has closed its side. The three excepted errors only
            // mean nothing could be read now, so the link lives on until the next Poll.
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                _dead = true;
            return count;
        }
        const int count = SSL_read(_ssl, buffer, static_cast<int>(size));
        if (count <= 0)
            Fail(SSL_get_error(_ssl, count));
        return count;
    }

    void Flush()
    {
        while (!_outgoing.empty() && !_dead) {
            long written = 0;
            if (_ssl == nullptr) {
                // MSG_NOSIGNAL turns a write to a closed peer into an error; the default SIGPIPE
                // would end the process.
                written = send(_socket, _outgoing.data(), _outgoing.size(), MSG_NOSIGNAL);
                if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                    _dead = true;
            } else {
                // SSL_write takes its length as an int, hence the cap.
                written = SSL_write(_ssl, _outgoing.data(),
                                    static_cast<int>(std::min<std::size_t>(_outgoing.size(), 1 << 30)));
                if (written <= 0)
                    Fail(SSL_get_error(_ssl, static_cast<int>(written)));
            }
            if (written <= 0)
                return;
            _outgoing.erase(0, static_cast<std::size_t>(written));
        }
    }

    void Fail(int error)
    {
        // These two results mean TLS is waiting for the socket, for example in mid-handshake. Any
        // other, including the peer's orderly close, ends the link.
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
            _dead = true;
        // The OpenSSL error queue belongs to the thread, not the connection; a leftover entry
        // could make SSL_get_error misjudge another link.
        ERR_clear_error();
    }

    int _socket;
    SSL* _ssl = nullptr;
    FrameReader _reader;
    std::string _outgoing;
    bool _closing = false;
    bool _dead = false;
};

LoopbackListener::LoopbackListener(int port, const TlsIdentity* tls, ILinkListener& listener) :
    _tls(tls), _listener(listener)
{
    _socket = socket(AF_INET, SOCK_STREAM, 0);
    if (_socket < 0)
        throw std::runtime_error("Cannot open the game server's socket");
    const int yes = 1;
    setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(_socket, Backlog) != 0) {
        // The destructor does not run when a constructor throws, so the socket is closed here.
        close(_socket);
        throw std::runtime_error("Cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    // Reads the address back, since with port 0 the system has just chosen the number.
    socklen_t length = sizeof address;
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    // Accept loops until accept fails, so a blocking socket would stall Poll there.
    MakeNonBlocking(_socket);
}

LoopbackListener::~LoopbackListener()
{
    close(_socket);
}

void LoopbackListener::Poll()
{
    Accept();
    // Pumping may hand messages on, and their handling may close other links; go over a copy.
    const std::vector<std::shared_ptr<SocketLink>> links = _links;
    for (const std::shared_ptr<SocketLink>& link : links)
        link->Pump(_listener);
    // OnDisconnected runs while _links is being compacted, so a listener must not call Poll from
    // it.
    std::erase_if(_links, [&](const std::shared_ptr<SocketLink>& link) {
        if (!link->Dead())
            return false;
        _listener.OnDisconnected(link);
        return true;
    });
}

void LoopbackListener::Accept()
{
    for (;;) {
        const int client = accept(_socket, nullptr, nullptr);
        if (client < 0)
            return;
        MakeNonBlocking(client);
        const int yes = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        auto link = std::make_shared<SocketLink>(client, _tls);
        // Poll copies the list after Accept, so a new link is pumped in the same call, after
        // OnConnected.
        _links.push_back(link);
        _listener.OnConnected(link);
    }
}

} // namespace Sandbox
